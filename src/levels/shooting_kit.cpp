/*
 * Supplies the static pieces and the shots from which slingshot levels are assembled. Shelf and
 * block are both made by stand, and shots refer to pieces by name for their layer, so a level must
 * contain the "box5" or "box6" that its shots mention.
 */
#include "levels/shooting_kit.hpp"

#include <cassert>
#include <utility>

namespace stapelwerk {
namespace {

constexpr Material heavy{.density = 1, .friction = 1, .restitution = 0.1, .damping = 0.5};
constexpr Material light{.density = 0.5, .friction = 0.5, .restitution = 0.1, .damping = 0.5};

// Sets no shape, unlike ballShot, and weighs half as much as a heavy shot of equal size.
Shot lightShot(Clip clip) {
    return {.clip = clip, .anchor = {160, 270}, .material = light, .layer = "box5"};
}

} // namespace

Piece stand(std::string name, Clip clip, Point centre) {
    return box(std::move(name), clip, centre).fixed().withFriction(1);
}

Piece roughGoldenBox() {
    return goldenBox(goldenBoxX).withFriction(1);
}

Piece shelf(Clip clip, double x) {
    return stand("box5", clip, {x, 540});
}

// The plank starts 100 below the block and well to its left, 200 for a plankX of 240, so it swings
// once the caller ropes it.
Level withHungPlank(Level level, Piece shelfPiece, double plankX, Clip block) {
    return level.add(stand("box3", block, {440, 240}))
        .add(std::move(shelfPiece))
        .add(box("box6", clip::brett3langjoint, {plankX, 340}));
}

Shot squareShot(Point anchor, std::string drawnAbove) {
    return {.clip = clip::smallbox2_shoot,
            .anchor = anchor,
            .material = heavy,
            .layer = std::move(drawnAbove)};
}

Shot ballShot(Point anchor, std::string drawnAbove) {
    return {.clip = clip::smallcircle3shoot,
            .shape = ShapeKind::circle,
            .anchor = anchor,
            .material = heavy,
            .layer = std::move(drawnAbove)};
}

// From a count of 6 on, the queue includes a shot layered by "box6", so the level needs that piece
// too.
std::vector<Shot> mixedShots(std::size_t count) {
    std::vector<Shot> queue{
        squareShot({180, 220}, layer::slingshot),
        squareShot({180, 240}),
        lightShot(clip::brett2lang),
        ballShot({100, 270}),
        ballShot({100, 270}),
        ballShot({100, 270}, "box6"),
        lightShot(clip::smallbox2_shoot),
        lightShot(clip::smallbox2_shoot),
        lightShot(clip::smallbox2_shoot),
        lightShot(clip::box4langgold),
        lightShot(clip::smallbox2_shoot),
        lightShot(clip::smallbox2_shoot),
    };
    // Must come before the cut: only a full queue of twelve keeps this shot, and a shorter one
    // loses it.
    queue.back().dots = 13;
    // A larger count would make resize append default shots instead of cutting the queue.
    assert(count <= queue.size());
    queue.resize(count);
    return queue;
}

} // namespace stapelwerk
