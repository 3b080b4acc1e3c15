#pragma once

#include "online/settings.hpp"

namespace stapelwerk {

/// Addresses that open a ready-made recommendation of the game in the system's handlers.
std::string tweetAddress(const Settings& settings);
std::string emailAddress(const Settings& settings);

} // namespace stapelwerk
