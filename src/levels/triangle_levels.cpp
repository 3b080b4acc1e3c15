#include "levels/families.hpp"
#include "levels/landmarks.hpp"

namespace stapelwerk {
namespace {

// The first triangles, with two planks and a box.
Level level17() {
    return dragLevel({.points = 34000, .stars = {2000, 2200, 2400}})
        .add(box("box1", clip::smallbox1, {200, stage.height - clip::smallbox1.height}).byEdge())
        .add(triangle("box2", heap).byEdge())
        .add(triangle("box3", heap).byEdge())
        .add(triangle("box4", heap).byEdge())
        .add(box("box5", clip::box4langgold, heap).byEdge())
        .add(box("box6", clip::box4langgold, heap).byEdge())
        .add(goldenBox(stage.halfWidth))
        .lamp();
}

// Two pendulums that hang too low and have to be propped up.
Level level19() {
    const Point leftPivot{stage.halfWidth - 100, goalLine - 65};
    const Point rightPivot{stage.halfWidth + 90, goalLine - 65};
    return dragLevel({.points = 38000, .stars = {2800, 3000, 3200}})
        .add(box("box2", clip::brett2lang, heap).byEdge())
        .add(box("box3", clip::smallbox1, heap).byEdge())
        .add(triangle("box4", heap).byEdge())
        .add(ball("box5", clip::smalljointcircle3, leftPivot).fixed().byEdge())
        .add(ball("box6", clip::smalljointcircle3, leftPivot + Point{-50, 90}).byEdge())
        .add(ball("box7", clip::smalljointcircle3, rightPivot).fixed().byEdge())
        .add(ball("box8", clip::smalljointcircle3, rightPivot + Point{50, 90}).byEdge())
        .add(box("box9", clip::brett1lang, heap).byEdge())
        .add(goldenBox(stage.halfWidth))
        .rope("box5", "box6")
        .rope("box7", "box8")
        .add(ball("box11", clip::smallcircle3, midStage).byEdge())
        .lamp()
        .rail("box3", Axis::horizontal, {.lower = -5, .upper = 2.5, .force = 1, .speed = 35});
}

// Ten triangles, a loose plank and a fixed one.
Level level20() {
    return dragLevel({.points = 40000, .stars = {360, 560, 760}})
        .add(box("box2", clip::brett2lang, {stage.halfWidth, 10}).byEdge())
        .add(triangle("box3", heap).byEdge())
        .add(triangle("box4", heap).byEdge())
        .add(triangle("box5", heap).byEdge())
        .add(triangle("box6", heap + Point{-50, 90}).byEdge())
        .add(triangle("box7", heap).byEdge())
        .add(triangle("box8", heap + Point{50, 90}).byEdge())
        .add(triangle("box9", heap).byEdge())
        .add(goldenBox(stage.halfWidth))
        .add(triangle("box11", heap).byEdge())
        .add(box("box12", clip::brett1lang, {stage.halfWidth, stage.height / 3}).fixed())
        .add(triangle("box13", heap).byEdge())
        .add(triangle("box14", heap).byEdge())
        .lamp();
}

Piece floorBall(double x) {
    return ball("box7", clip::smallcircle2, {x, stage.height - 75 - clip::smallcircle2.height});
}

/// The plank at the rope's lower end, a golden plank's length above the goal line.
Piece lowerPlank(Clip plank, double x) {
    return box("box2", plank, {x, goalLine - plank.height - clip::box4langgold.width - 20});
}

// A plank that hangs by its middle above Wendel.
Level level21() {
    return dragLevel({.points = 42000, .stars = {900, 1100, 1300}})
        .add(box("box1", clip::boxjoint1, {stage.halfWidth, stage.height / 4}).fixed().byEdge())
        .add(triangle("box3", heap).byEdge())
        .add(triangle("box4", heap).byEdge())
        .add(triangle("box5", heap).byEdge())
        .add(box("box6", clip::box4langgold, heap).byEdge())
        .add(floorBall(20).byEdge())
        .add(goldenBox(stage.halfWidth))
        .rope("box1", "box2")
        .add(lowerPlank(clip::brett2lang, stage.halfWidth).byEdge())
        .lamp();
}

/// The plank at the upper end of a loose rope.
Piece upperPlank() {
    constexpr Clip plank = clip::brett3langjoint;
    return box("box1", plank, {stage.halfWidth - plank.width, stage.height / 3});
}

/// Completes a level that has its upper plank. The spare plank, box8, may stay on the floor.
Level withRopedPlanks(Level level) {
    return level.add(triangle("box4", heap).byEdge())
        .add(triangle("box5", heap).byEdge())
        .add(box("box6", clip::box4langgold, heap).byEdge())
        .add(floorBall(200).byEdge())
        .add(box("box8", clip::brett2lang, heap))
        .add(goldenBox(stage.halfWidth))
        .rope("box1", "box2")
        .add(lowerPlank(clip::brett3lang, stage.halfWidth + clip::brett3lang.width).byEdge())
        .lamp();
}

// Two loose planks that a long rope keeps apart.
Level level22() {
    return withRopedPlanks(dragLevel({.points = 44000, .stars = {380, 480, 580}})
                               .add(upperPlank().byEdge())
                               .add(triangle("box3", heap).byEdge()));
}

// The roped planks again, with the first hover box to help.
Level level23() {
    return withRopedPlanks(dragLevel({.points = 46000, .stars = {900, 1100, 1200}})
                               .add(hoverBox("box3", clip::flybox, heap).byEdge())
                               .add(upperPlank().byEdge())
                               .explain(Instructions::hovering));
}

/// Two hover boxes and four triangles, all in one heap.
Level hoveringHeap(Scoring scoring, Clip firstHoverBox) {
    return dragLevel(scoring)
        .add(hoverBox("box3", firstHoverBox, heap).byEdge())
        .add(hoverBox("box2", clip::flybox, heap).byEdge())
        .add(triangle("box1", heap).byEdge())
        .add(triangle("box4", heap).byEdge())
        .add(triangle("box5", heap).byEdge())
        .add(triangle("box6", heap).byEdge());
}

// Four triangles, and two hover boxes that sink under a load.
Level level24() {
    return hoveringHeap({.points = 48000, .stars = {2100, 2300, 2500}}, clip::flybox)
        .add(goldenBox(stage.halfWidth))
        .lamp();
}

// The same with the parallelogram.
Level level25() {
    return hoveringHeap({.points = 50000, .stars = {1100, 1300, 1500}}, clip::flybox2)
        .add(parallelogram("box7").byEdge())
        .add(goldenBox(stage.halfWidth))
        .lamp();
}

} // namespace

Family triangleLevels() {
    return {{17, level17()}, {19, level19()}, {20, level20()}, {21, level21()},
            {22, level22()}, {23, level23()}, {24, level24()}, {25, level25()}};
}

} // namespace stapelwerk
