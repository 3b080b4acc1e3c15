#pragma once

#include "physics/definitions.hpp"

namespace stapelwerk {

double areaOf(const Polygon& polygon);
/// The polygon must have an area.
Point centroidOf(const Polygon& polygon);
bool contains(const Polygon& polygon, Point point);

/// The corners of a box or polygon standing at `pose`; for a circle, of the square around it.
Polygon outlineOf(const Shape& shape, Pose pose);

/// What lies to the right of the line from `from` to `to`, as seen on the screen. May be empty.
Polygon rightOfLine(const Polygon& polygon, Point from, Point to);

/// Drops corners that are nearly flat or nearly on a neighbour, and then the flattest ones until
/// at most `maxCorners` are left.
Polygon simplified(Polygon polygon, std::size_t maxCorners);

} // namespace stapelwerk
