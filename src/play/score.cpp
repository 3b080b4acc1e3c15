/*
 * Turns a run's time into points, and points into the number of thresholds they pass.
 */
#include "play/score.hpp"

#include <algorithm>

namespace stapelwerk {

int pointsFor(const Scoring& scoring, int seconds, Random& random) {
    return static_cast<int>(std::lround(static_cast<double>(scoring.points) / seconds) +
                            std::lround(random.uniform() * 100));
}

int starsFor(const Scoring& scoring, int points, bool isRecord) {
    const StarThresholds thresholds =
        isRecord ? scoring.stars : scoring.starsWithoutRecord.value_or(scoring.stars);
    // A threshold must be passed, not just met: 20 points against 10, 20 and 30 give one star.
    return static_cast<int>(
        std::ranges::count_if(thresholds, [points](int threshold) { return points > threshold; }));
}

} // namespace stapelwerk
