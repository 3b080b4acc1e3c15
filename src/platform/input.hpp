#pragma once

#include "base/geometry.hpp"

namespace stapelwerk {

/// Something that the player or the device did.
struct Input {
    enum class Kind { press, move, release, scroll, back, background, quit };

    Kind kind = Kind::move;
    Point point{}; ///< Stage pixels: where a press or a move is, or how far to scroll.
};

} // namespace stapelwerk
