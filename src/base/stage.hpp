#pragma once

#include "base/geometry.hpp"

namespace stapelwerk {

/// The stage is the same on every screen, so that a level is the same puzzle everywhere.
struct Stage {
    double width = 540;
    double fullHeight = 960;
    double halfWidth = width / 2;
    double height = fullHeight - 50; ///< What the banner leaves to the game.
    double floorTop = height - 115;

    constexpr Rect bounds() const { return {0, 0, width, fullHeight}; }
    constexpr Rect aboveBanner() const { return {0, 0, width, height}; }
};

inline constexpr Stage stage;

/// Nothing that is meant for a finger is smaller.
inline constexpr double leastTouchSize = 56;

/// The game's only clock is the frame.
inline constexpr int framesPerSecond = 30;

constexpr int framesIn(int milliseconds) {
    return milliseconds * framesPerSecond / 1000;
}

inline constexpr int levelCount = 60;

} // namespace stapelwerk
