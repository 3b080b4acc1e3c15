#pragma once

#include "solver/player.hpp"

namespace stapelwerk::solver {

/// What comes of a position when the hand stays away.
struct Outlook {
    double progress = 0; ///< About one for each piece that is stacked or shot.
    int frames = 0;      ///< Until the position was reached, or until the win.
    bool wins = false;
    int sureStars = 0; ///< Of a win, without any luck.
    bool standsStill = false;

    /// Among wins: more stars, then a stack that stands still, then less time.
    bool beats(const Outlook& other) const;
};

/// Lets the level run on, to its win if one comes.
Outlook lookAhead(Player& player);

} // namespace stapelwerk::solver
