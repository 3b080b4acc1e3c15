/*
 * Paints the background of a level from back to front: the backdrop, the rails' grooves, the wall,
 * the ground and, where there is one, the wind. The backdrop stays fixed to the stage, while the
 * rest is shifted by the camera.
 */
#include "views/scenery.hpp"

#include <algorithm>

namespace stapelwerk {
namespace {

constexpr double groundHeight = stage.fullHeight - stage.floorTop;

/// Lays a ground picture from level x `left` on, `count` times.
void composeStrip(Sheet& sheet, const char* picture, double left, double width, int count,
                  Point camera) {
    // Describes the first tile only; the sprite repeats it to the right, so five tiles of 135
    // cover 675 pixels.
    const Rect first{left, stage.floorTop, width, groundHeight};
    sheet.draw(Sprite{.picture = picture, .area = first.moved(camera), .columns = count});
}

void composeGround(Sheet& sheet, Ground ground, Point camera) {
    switch (ground) {
    case Ground::floor:
        composeStrip(sheet, "clips/bg1", 0, 135, 5, camera);
        break;
    case Ground::pit:
        // The repeated part starts at 300, where the single picture drawn next ends.
        composeStrip(sheet, "clips/bghole_repeat", 300, 120, 3, camera);
        composeStrip(sheet, "clips/bghole", 0, 300, 1, camera);
        break;
    case Ground::ledge:
        composeStrip(sheet, "clips/bg2", 0, stage.width, 1, camera);
        break;
    case Ground::pedestal:
        composeStrip(sheet, "clips/bg3repeat", 270, 270, 3, camera);
        composeStrip(sheet, "clips/bg3", 0, 270, 1, camera);
        composeStrip(sheet, "clips/pedestal", 120, 140, 1, camera);
        break;
    }
}

void composeWall(Sheet& sheet, const Level& level, Point camera) {
    constexpr double tileHeight = 120;
    // Only the remainder of the camera's height matters, since the tiles repeat. At 250 the
    // remainder is 10 and the first tile starts at -110; at -50 it starts at -170. The start is
    // thus above the stage but never as far as -240, and ten tiles reach beyond 960.
    const Rect top{level.rightWall + camera.x, std::fmod(camera.y, tileHeight) - tileHeight, 60,
                   tileHeight};
    sheet.draw(Sprite{.picture = "clips/wall", .area = top, .rows = 10});
}

/// A groove along the way that the piece's centre can go.
void composeTrack(Sheet& sheet, const Level& level, const Rail& rail, Point camera) {
    // The result is used unchecked, so a rail must name a piece of this level.
    const Point start = std::ranges::find(level.pieces, rail.piece, &Piece::name)->body.position;
    const Point metre = (rail.axis == Axis::horizontal ? Point{1, 0} : Point{0, 1}) * pixelsInMeter;
    // The limits count against the stage's axis, so the upper one gives the groove's start: limits
    // of -2 and 1 run from one metre before the piece to two metres after it.
    const Point from = start + camera - metre * rail.def.upper;
    const Point to = start + camera - metre * rail.def.lower;
    const Rect way = Rect::at(from, {to.x - from.x, to.y - from.y});
    // The way has no thickness across its axis; growing it by 5 and then by 2 makes a rim 10 wide
    // around a groove 4 wide.
    sheet.draw(Panel{way.shrunk(-5), {0x39454D}, 5});
    sheet.draw(Panel{way.shrunk(-2), {0x0C0F11}, 2});
}

} // namespace

void composeScenery(Sheet& sheet, const Level& level, Point camera) {
    sheet.picture(level.scrolls() ? "clips/BlackBGsquare" : "clips/workshop", stage.bounds());
    for (const Rail& rail : level.rails) {
        composeTrack(sheet, level, rail, camera);
    }
    composeWall(sheet, level, camera);
    composeGround(sheet, level.ground, camera);
    if (level.wind) {
        constexpr Rect belowIcons{-32, 40, 120, 48};
        sheet.picture("clips/wind", belowIcons.moved(*level.wind + camera));
    }
}

} // namespace stapelwerk
