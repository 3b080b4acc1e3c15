#pragma once

#include "levels/level.hpp"

#include <map>

namespace stapelwerk {

/// Levels by their numbers.
using Family = std::map<int, Level>;

Family stackingLevels();     ///< 1 to 9
Family railLevels();         ///< 10 to 16 and 18
Family triangleLevels();     ///< 17 and 19 to 25
Family liftLevels();         ///< 26 to 30
Family pitLevels();          ///< 31 to 37
Family slingshotLevels();    ///< 38 to 50
Family shootAndDragLevels(); ///< 51 to 60

} // namespace stapelwerk
