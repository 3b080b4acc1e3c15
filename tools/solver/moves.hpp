#pragma once

#include "solver/player.hpp"

namespace stapelwerk::solver {

/// Makes one random move that suits the level. The same seed makes the same move again.
/// `wantsBlast` makes it a bomb on a breakable block for as long as there is a bomb.
void makeMove(Player& player, std::uint64_t seed, bool wantsBlast);

} // namespace stapelwerk::solver
