#pragma once

#include "playtest/session.hpp"

namespace stapelwerk {

/// Every text that is shown.
std::vector<std::string> textsIn(const Drawings& drawings);

// Each is one line of JSON.
std::string stateReport(Session& session);
std::string sizesReport();

} // namespace stapelwerk
