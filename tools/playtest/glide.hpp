#pragma once

#include "base/geometry.hpp"

namespace stapelwerk {

/// The solver and the playtest tool must agree on this to the last bit.
constexpr Point glidePoint(Point from, Point to, int step, int steps) {
    return step == steps ? to : from + (to - from) * step / steps;
}

} // namespace stapelwerk
