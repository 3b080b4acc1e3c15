#pragma once

#include "physics/definitions.hpp"

#include <span>

namespace stapelwerk {

/// Smaller splinters vanish, px².
inline constexpr double leastShardArea = 45;

/// Cuts `block` along one line for each angle (radians). The lines pass a hair's breadth to the
/// right of `blast`, each a little further than the one before.
std::vector<Polygon> shatter(const Polygon& block, Point blast, std::span<const double> angles);

/// How fast a shard whose centre lies at `offset` from the blast flies off, m/s.
Point blastVelocity(Point offset);

} // namespace stapelwerk
