#pragma once

#include "levels/piece.hpp"

// Places and fixtures that the early levels have in common.
namespace stapelwerk {

/// Most loose pieces start here, inside one another, and scatter as they fall.
inline constexpr Point heap{200, 300};

inline constexpr Point midStage{stage.halfWidth, stage.height / 2};

/// Where the three boxes of a rope chain start.
struct Chain {
    Point top{};
    Point middle = top + Point{50, 80};
    Point bottom = middle + Point{50, 100};
};

inline constexpr Chain lowChain{{stage.halfWidth, stage.height / 3}};
inline constexpr Chain highChain{{stage.halfWidth, stage.height / 3 - 20}};

/// Something to park pieces on, halfway up the left wall.
inline Piece wallLedge(Clip clip) {
    return box("box6", clip, {clip.width / 2, midStage.y}).fixed();
}

} // namespace stapelwerk
