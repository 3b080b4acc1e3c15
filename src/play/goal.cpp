/*
 * Compares how low a piece sits, a larger y being lower, with the goal line, and asks the same of
 * a scene until one piece fails.
 */
#include "play/goal.hpp"

#include <algorithm>

namespace stapelwerk {

double shownHeight(const Piece& piece, double angle) {
    const Shape& shape = piece.body.shape;
    if (piece.measuredByOutline) {
        // Doubling the lowest corner takes the outline as even about the body's centre: a corner
        // 20 below it gives a height of 40.
        double depth = 0;
        for (const Point corner : shape.corners) {
            depth = std::max(depth, rotated(corner, angle).y);
        }
        return 2 * depth;
    }
    return shape.size.height * std::abs(std::cos(angle)) +
           shape.size.width * std::abs(std::sin(angle));
}

bool isTooLow(const Piece& piece, Pose pose) {
    if (piece.test == HeightTest::none) {
        return false;
    }
    const double reach = piece.test == HeightTest::edge ? shownHeight(piece, pose.angle) / 2 : 0;
    return pose.position.y + reach > goalLine;
}

bool isInPit(const Piece& piece, Pose pose) {
    // A piece of shown height 40 must have its centre more than 40 below this mark, so sinking in
    // halfway is not enough.
    const double depth = pose.position.y - goalLine - clip::smallbox4Gold.height;
    return piece.losesInPit && depth > 0 && depth > shownHeight(piece, pose.angle);
}

bool anyTooLow(const Scene& scene) {
    return std::ranges::any_of(
        scene.actors(), [&](const Actor& actor) { return isTooLow(actor, scene.pose(actor)); });
}

bool anyInPit(const Scene& scene) {
    return std::ranges::any_of(
        scene.actors(), [&](const Actor& actor) { return isInPit(actor, scene.pose(actor)); });
}

} // namespace stapelwerk
