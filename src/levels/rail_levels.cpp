#include "levels/families.hpp"
#include "levels/landmarks.hpp"

namespace stapelwerk {
namespace {

constexpr RailDef braked{.lower = -5, .upper = 2.5, .force = 1};
constexpr Point lowRail{200, midStage.y + 100};

// A chain that slides along the top, and a ledge to park on.
Level level10() {
    return dragLevel({.points = 20000, .stars = {1700, 2000, 2200}})
        .add(box("box1", clip::boxjoint1, highChain.top).byCentre())
        .add(box("box2", clip::boxjoint4, highChain.middle).byCentre())
        .add(box("box3", clip::boxjoint4, highChain.bottom).byCentre())
        .add(box("box4", clip::smallbox4, lowRail).byCentre())
        .add(box("box5", clip::smallbox4, lowRail).byCentre())
        .add(wallLedge(clip::box4langgold))
        .add(ball("box8", clip::smallcircle5, heap).byCentre())
        .add(ball("box9", clip::smallcircle5, heap).byCentre())
        .add(goldenBox(stage.halfWidth))
        .lamp()
        .add(ball("box11", clip::smallcircle1, midStage).byEdge())
        .rope("box1", "box2")
        .rope("box2", "box3")
        .rail("box5", Axis::horizontal, braked)
        .rail("box1", Axis::horizontal, braked);
}

/// The pieces of a chain with two balls, box7 and box8, below it; ropes and rails are left to add.
Level chainOverBalls(Scoring scoring) {
    constexpr Clip crate = clip::smallbox2;
    const Point rightBall = highChain.bottom + Point{20, 100};
    return dragLevel(scoring)
        .add(box("box1", clip::boxjoint1, highChain.top).byEdge())
        .add(box("box2", clip::boxjoint4, highChain.middle).byEdge())
        .add(box("box3", clip::boxjoint1, highChain.bottom).byEdge())
        .add(box("box4", clip::box4langgold, lowRail).byEdge())
        .add(box("box5", crate, lowRail).byEdge())
        .add(wallLedge(crate).byEdge())
        .add(ball("box7", clip::smallcircle3, rightBall))
        .add(ball("box8", clip::smallcircle3, rightBall - Point{250, 0}))
        .add(ball("box9", clip::smallcircle2, heap).byEdge())
        .add(goldenBox(stage.halfWidth))
        .lamp()
        .add(box("box11", crate, {150, stage.height - crate.height}).byEdge())
        .add(box("box12", crate, midStage).byEdge())
        .add(box("box13", crate, {crate.width, stage.height - crate.height}).byEdge());
}

// Two balls on rails that can be pushed out of the way, or built on.
Level level11() {
    return chainOverBalls({.points = 22000, .stars = {500, 800, 1000}})
        .rope("box1", "box2")
        .rope("box2", "box3")
        .rail("box5", Axis::horizontal, braked)
        .rail("box1", Axis::horizontal, braked)
        .rail("box7", Axis::horizontal, braked)
        .rail("box8", Axis::horizontal, braked);
}

// Motors drive the two balls together, and one box sinks into the floor unless it is propped up.
Level level12() {
    return chainOverBalls({.points = 24000, .stars = {1200, 1400, 1600}})
        .add(box("box14", clip::smallbox2, {200, midStage.y + 150}).byEdge())
        .add(box("box16", clip::smallbox2, {200, midStage.y}).byEdge())
        .add(box("box17", clip::smallbox2, {200, midStage.y}).byEdge())
        .rope("box1", "box2")
        .rope("box2", "box3")
        .rail("box5", Axis::horizontal, braked)
        .rail("box14", Axis::vertical, {.lower = -10, .upper = 10.5, .force = 1, .speed = 110})
        .rail("box1", Axis::horizontal, braked)
        .rail("box7", Axis::horizontal, {.lower = -3, .upper = 1.5, .force = 61, .speed = 60})
        .rail("box8", Axis::horizontal, {.lower = -5, .upper = 2.5, .force = 61, .speed = -60});
}

constexpr RailDef shaft{.lower = -1, .upper = 10};
constexpr RailDef deepShaft{.lower = -2, .upper = 10};
constexpr double leftShaft = stage.halfWidth - 2 * clip::smallbox1.width;
constexpr double rightShaft =
    stage.halfWidth + 2 * clip::smallbox1.width - clip::smallbox2.width / 2;

/// A box for the vertical rail at `x`; the lowest storey is 1.
Piece shaftBox(const char* name, double x, int storey) {
    return box(name, clip::smallbox2, {x, stage.floorTop - storey * clip::smallbox2.height});
}

/// On either side: a loose box, one that slides sideways above it, and one in a shaft.
Level towers(Scoring scoring) {
    constexpr RailDef slide{.lower = -2, .upper = 6};
    const double left = stage.halfWidth - clip::smallbox1.width;
    const double right = stage.halfWidth + clip::smallbox1.width;
    const double baseY = stage.height - clip::smallbox1.height;
    const double slideY = baseY - clip::smallbox1.height - clip::smallbox2.height;
    return dragLevel(scoring)
        .add(box("box1", clip::smallbox1, {left, baseY}).byEdge())
        .add(shaftBox("box2", leftShaft, 1).byEdge())
        .add(box("box3", clip::smallbox2, {left, slideY}).byEdge())
        .add(box("box6", clip::smallbox1, {right, baseY}).byEdge())
        .add(shaftBox("box4", rightShaft, 1).byEdge())
        .add(box("box5", clip::smallbox2, {right, slideY}).byEdge())
        .rail("box2", Axis::vertical, shaft)
        .rail("box3", Axis::horizontal, slide)
        .rail("box4", Axis::vertical, shaft)
        .rail("box5", Axis::horizontal, slide);
}

// Two boxes in shafts, which fall back unless something is slid under them.
Level level13() {
    return towers({.points = 26000, .stars = {700, 900, 1100}})
        .add(ball("box7", clip::smallcircle3, heap).byEdge())
        .add(ball("box8", clip::smallcircle3, heap).byEdge())
        .add(goldenBox(stage.halfWidth))
        .lamp();
}

// A second box in each shaft.
Level level14() {
    return towers({.points = 28000, .stars = {900, 1100, 1300}})
        .add(ball("box7", clip::smallcircle3, heap).byEdge())
        .add(ball("box8", clip::smallcircle3, heap).byEdge())
        .add(shaftBox("box9", leftShaft, 2).byEdge())
        .add(shaftBox("box11", rightShaft, 2).byEdge())
        .add(goldenBox(stage.halfWidth))
        .lamp()
        .rail("box9", Axis::vertical, shaft)
        .rail("box11", Axis::vertical, shaft);
}

// The upper boxes of the two shafts rise and sink together.
Level level15() {
    return towers({.points = 30000, .stars = {300, 400, 600}})
        .add(ball("box7", clip::smallcircle3, heap).byEdge())
        .add(ball("box8", clip::smallcircle3, heap).byEdge())
        .add(shaftBox("box9", leftShaft, 2).byEdge())
        .add(shaftBox("box11", rightShaft, 2).byEdge())
        .add(ball("box12", clip::smallcircle1, {stage.halfWidth, 50}).byEdge())
        .add(goldenBox(stage.halfWidth))
        .lamp()
        .rail("box9", Axis::vertical, shaft)
        .rail("box11", Axis::vertical, deepShaft)
        .yoke("box9", "box11");
}

// The yoked shafts again, under a swinging pendulum.
Level level16() {
    const Point pivot{200, 300};
    const Point bob = pivot + Point{0, 2 * clip::smalljointcircle3.height};
    const Point kick = Point{stage.halfWidth, goalLine} / pixelsInMeter;
    return towers({.points = 32000, .stars = {1200, 1400, 1600}})
        .add(ball("box7", clip::smalljointcircle3, pivot).byEdge())
        .add(ball("box8", clip::smalljointcircle3, bob).kicked(kick).byEdge())
        .add(shaftBox("box9", leftShaft, 2).byEdge())
        .add(shaftBox("box11", rightShaft, 2).byEdge())
        .add(ball("box12", clip::smallcircle1, {stage.halfWidth, 50}).byEdge())
        .add(goldenBox(stage.halfWidth))
        .rail("box9", Axis::vertical, shaft)
        .rail("box11", Axis::vertical, deepShaft)
        .yoke("box9", "box11")
        .rail("box7", Axis::vertical, {.lower = 0, .upper = 0})
        .rope("box7", "box8")
        .lamp();
}

// A touch flings the small box instead of dragging it.
Level level18() {
    constexpr Clip jumper = clip::smallbox_click;
    return dragLevel({.points = 14000, .stars = {1800, 2000, 2200}})
        .add(box("box1", jumper, {200, stage.height - jumper.height}).byEdge())
        .add(box("box3", clip::smallbox1, {200, 300}).byEdge())
        .add(goldenBox(stage.halfWidth))
        .lamp()
        .rail("box3", Axis::horizontal, {.lower = -5, .upper = 2.5, .force = 1, .speed = 35})
        .flinging();
}

} // namespace

Family railLevels() {
    return {{10, level10()}, {11, level11()}, {12, level12()}, {13, level13()},
            {14, level14()}, {15, level15()}, {16, level16()}, {18, level18()}};
}

} // namespace stapelwerk
