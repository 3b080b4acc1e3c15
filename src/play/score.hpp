#pragma once

#include "base/random.hpp"
#include "levels/level.hpp"

namespace stapelwerk {

/// The level's points divided by the seconds (at least 1), plus 0 to 100 for luck.
int pointsFor(const Scoring& scoring, int seconds, Random& random);

int starsFor(const Scoring& scoring, int points, bool isRecord);

} // namespace stapelwerk
