#pragma once

#include "play/scene.hpp"

namespace stapelwerk {

/// The height of the upright rectangle around the piece's picture when it is turned by `angle`.
double shownHeight(const Piece& piece, double angle);

/// False for a piece that the goal does not list; exactly on the goal line is high enough.
bool isTooLow(const Piece& piece, Pose pose);
bool isInPit(const Piece& piece, Pose pose);

bool anyTooLow(const Scene& scene);
bool anyInPit(const Scene& scene);

} // namespace stapelwerk
