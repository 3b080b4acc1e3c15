#pragma once

#include "levels/level.hpp"

#include <cstddef>
#include <string>
#include <vector>

// What the levels with a slingshot are put together from.
namespace stapelwerk {

/// Where Wendel stands on the pedestal.
inline constexpr double goldenBoxX = 200;

/// A static box with a rough surface.
Piece stand(std::string name, Clip clip, Point centre);
/// Wendel on the pedestal, as rough as a stand.
Piece roughGoldenBox();

/// The stand on which most shots are meant to land. Shots are drawn just above it.
Piece shelf(Clip clip, double x);
/// The x of a shelf near the right edge of the stage.
constexpr double nearRightEdge(Clip clip) {
    return stage.width - clip.width + 30;
}

/// Adds the block "box3", the shelf, and the plank "box6" that is to hang from the block. The rope
/// is left to the caller, because it is drawn later.
Level withHungPlank(Level level, Piece shelfPiece, double plankX, Clip block = clip::smallbox4);

Shot squareShot(Point anchor, std::string drawnAbove = "box5");
Shot ballShot(Point anchor, std::string drawnAbove = "box5");
/// The first `count` of the twelve shots that the last levels hand out.
std::vector<Shot> mixedShots(std::size_t count);

} // namespace stapelwerk
