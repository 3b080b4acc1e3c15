#pragma once

#include "levels/level.hpp"

namespace stapelwerk {

/// The description of level `number`, 1 to levelCount.
Level describeLevel(int number);

} // namespace stapelwerk
