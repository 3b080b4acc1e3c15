/*
 * Builds levels 1 to 9, each in a function that chains calls onto a dragLevel, and hands them to
 * stackingLevels, which files them under their numbers. The points in the scoring are 2000 times
 * the level number, from 2000 to 18000, and the three star values rise within each level. Ropes
 * refer to pieces by name, so renaming a piece means changing its ropes too. Each level has one
 * golden box at half the stage width and one lamp.
 */
#include "levels/families.hpp"
#include "levels/landmarks.hpp"

namespace stapelwerk {
namespace {

// One box to lift onto Wendel.
Level level1() {
    // box1 starts at the height of goalLine, and it is the one small box in this group that counts
    // by its edge and not by its centre.
    return dragLevel({.points = 2000, .stars = {150, 300, 400}})
        .add(goldenBox(stage.halfWidth))
        .guideLine()
        .add(box("box1", clip::smallbox1, {20, goalLine}).byEdge())
        .lamp()
        .explain(Instructions::stacking);
}

// Two boxes and a golden plank, which counts by its lower edge.
Level level2() {
    // The starts {100, 300}, {100, 200} and {50, 100} come back for the first three pieces of
    // levels 3 to 6. As y grows downwards, box1 starts lowest and box3 highest.
    return dragLevel({.points = 4000, .stars = {350, 500, 700}})
        .add(box("box1", clip::smallbox1, {100, 300}).byCentre())
        .add(box("box2", clip::smallbox2, {100, 200}).byCentre())
        .add(box("box3", clip::box4langgold, {50, 100}).byEdge())
        .add(goldenBox(stage.halfWidth))
        .lamp();
}

// The first ball.
Level level3() {
    // The plank now has the lowest of the three starts, where level 2 gave it the highest. The
    // ball is called box4 all the same: the names are numbered labels and do not tell the kind of
    // piece.
    return dragLevel({.points = 6000, .stars = {350, 500, 700}})
        .add(box("box1", clip::box4langgold, {100, 300}).byEdge())
        .add(box("box2", clip::smallbox2, {100, 200}).byCentre())
        .add(box("box3", clip::smallbox2, {50, 100}).byCentre())
        .add(ball("box4", clip::smallcircle3, heap).byCentre())
        .add(goldenBox(stage.halfWidth))
        .lamp();
}

// Four balls to pen in between two boxes on a plank.
Level level4() {
    // The plank and both boxes are those of level 3, with the same starts. The four balls all have
    // heap as their start.
    return dragLevel({.points = 8000, .stars = {150, 300, 400}})
        .add(box("box1", clip::box4langgold, {100, 300}).byEdge())
        .add(box("box2", clip::smallbox2, {100, 200}).byCentre())
        .add(box("box3", clip::smallbox2, {50, 100}).byCentre())
        .add(ball("box4", clip::smallcircle5, heap).byCentre())
        .add(ball("box5", clip::smallcircle5, heap).byCentre())
        .add(ball("box6", clip::smallcircle5, heap).byCentre())
        .add(ball("box7", clip::smallcircle5, heap).byCentre())
        .add(goldenBox(stage.halfWidth))
        .lamp();
}

// Four boxes and a ball, and no plank to widen the base.
Level level5() {
    // box7 follows box4 directly. The names need not run on without gaps; they matter where a rope
    // or a rail refers to them.
    return dragLevel({.points = 10000, .stars = {250, 400, 650}})
        .add(box("box1", clip::smallbox1, {100, 300}).byCentre())
        .add(box("box2", clip::smallbox2, {100, 200}).byCentre())
        .add(box("box3", clip::smallbox2, {50, 100}).byCentre())
        .add(box("box4", clip::smallbox4, heap).byCentre())
        .add(ball("box7", clip::smallcircle5, heap).byCentre())
        .add(goldenBox(stage.halfWidth))
        .lamp();
}

// Five boxes, a plank and a ball that will not stop bouncing.
Level level6() {
    // box1 to box3 are the same as in level 5, and the other four named pieces start at heap. The
    // bouncing ball gets no clip here, unlike the plain balls.
    return dragLevel({.points = 12000, .stars = {200, 450, 550}})
        .add(box("box1", clip::smallbox1, {100, 300}).byCentre())
        .add(box("box2", clip::smallbox2, {100, 200}).byCentre())
        .add(box("box3", clip::smallbox2, {50, 100}).byCentre())
        .add(box("box4", clip::smallbox2, heap).byCentre())
        .add(box("box5", clip::smallbox4, heap).byCentre())
        .add(box("box6", clip::box4langgold, heap).byEdge())
        .add(bounceBall("box7", heap).byCentre())
        .add(goldenBox(stage.halfWidth))
        .lamp();
}

// A loose chain of three boxes, to be stacked with the rest.
Level level7() {
    // box2 is in both ropes, which is what joins the three boxes into one chain. None of them is
    // fixed, so the chain has no anchor.
    return dragLevel({.points = 14000, .stars = {350, 500, 610}})
        .add(box("box1", clip::boxjoint1, lowChain.top).byCentre())
        .add(box("box2", clip::boxjoint4, lowChain.middle).byCentre())
        .add(box("box3", clip::boxjoint4, lowChain.bottom).byCentre())
        .add(box("box4", clip::smallbox2, heap).byCentre())
        .add(box("box5", clip::smallbox4, heap).byCentre())
        .add(box("box6", clip::box4langgold, heap).byEdge())
        .add(bounceBall("box7", heap).byCentre())
        .add(ball("box8", clip::smallcircle5, heap).byCentre())
        .add(goldenBox(stage.halfWidth))
        .rope("box1", "box2")
        .rope("box2", "box3")
        .lamp();
}

// Two planks and four balls under a chain that swings from an anchor.
Level level8() {
    // The ball's own height is taken off as well as the 75, so that a taller clip starts higher:
    // with a height of 30, y would be stage.height - 105.
    const Point inCorner{20, stage.height - 75 - clip::smallcircle5.height};
    // The chain has the clips and starts of level 7, but fixed() turns box1 into the anchor.
    // Without that call it would be a loose chain again.
    return dragLevel({.points = 16000, .stars = {300, 450, 550}})
        .add(box("box1", clip::boxjoint1, lowChain.top).fixed().byCentre())
        .add(box("box2", clip::boxjoint4, lowChain.middle).byCentre())
        .add(box("box3", clip::boxjoint4, lowChain.bottom).byCentre())
        .add(box("box6", clip::box4langgold, heap).byEdge())
        .add(bounceBall("box7", heap).byCentre())
        .add(ball("box8", clip::smallcircle5, inCorner).byCentre())
        .add(ball("box9", clip::smallcircle5, heap).byCentre())
        .add(goldenBox(stage.halfWidth))
        .lamp()
        .add(ball("box11", clip::smallcircle1, midStage).byEdge())
        .add(box("box12", clip::box4langgold, midStage).byEdge())
        .rope("box1", "box2")
        .rope("box2", "box3");
}

// Six balls, a hanging chain and a ledge to park on.
Level level9() {
    // All six balls take their clip from here, and the start of box7 also depends on its height,
    // so another clip changes both.
    constexpr Clip marble = clip::smallcircle5;
    return dragLevel({.points = 18000, .stars = {350, 550, 750}})
        .add(box("box1", clip::boxjoint1, highChain.top).fixed().byCentre())
        .add(box("box2", clip::Powerjointbox1, highChain.middle).byCentre())
        .add(box("box3", clip::boxjoint4, highChain.bottom).byCentre())
        .add(box("box4", clip::smallbox4, {200, stage.halfWidth + 100}).byCentre())
        .add(box("box5", clip::smallbox4, {200, midStage.y + 100}).byCentre())
        .add(wallLedge(clip::box4langgold))
        .add(ball("box7", marble, {200, midStage.y + marble.height}).byCentre())
        .add(ball("box8", marble, heap).byCentre())
        .add(ball("box9", marble, heap).byCentre())
        .add(goldenBox(stage.halfWidth))
        .lamp()
        .add(ball("box11", marble, midStage).byCentre())
        .add(ball("box12", marble, midStage).byCentre())
        .add(ball("box13", marble, midStage).byCentre())
        .rope("box1", "box2")
        .rope("box2", "box3");
}

} // namespace

// Runs all nine builders on every call and returns a new table. The number next to each builder is
// written by hand and has to fit the points in that builder's scoring.
Family stackingLevels() {
    return {{1, level1()}, {2, level2()}, {3, level3()}, {4, level4()}, {5, level5()},
            {6, level6()}, {7, level7()}, {8, level8()}, {9, level9()}};
}

} // namespace stapelwerk
