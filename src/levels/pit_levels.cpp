/*
 * Builds levels 31 to 37 and hands them out as one family, paired with their numbers. Each level
 * is one chain of calls that starts from pitLevel with its scoring, adds pieces, and then refers
 * back to them by name for rails, ropes and the drawing order. Those strings are the only link
 * between the calls, so renaming a piece means changing its rail, rope and drawOrder entries too.
 * The constants and the two helper boxes at the top serve several levels, so changing one alters
 * them all.
 */
#include "levels/families.hpp"

namespace stapelwerk {
namespace {

// Shared by the golden piece of all seven levels and by the ball of level32, which therefore
// starts in the same column.
constexpr double goldenX = 200;
constexpr Point leftBlock{50, 420};
constexpr Point rightBlock{395, 420};
// Same x as leftBlock but 80 lower, as y grows towards the floor. level34 and level35 start more
// than one piece on this very point.
constexpr Point underLeftBlock{50, 500};

/// For a vertical rail that leads through the left block.
Piece riser() {
    // The name is built in, and the vertical rails of level34 to level36 refer to it, so a level
    // that uses this piece must not add another "box1". Its x of 50 is that of leftBlock, which
    // puts the block in its path.
    return box("box1", clip::smallbox2_hoch, {50, goalLine - clip::smallbox2_rechts.height - 30})
        .byEdge();
}

/// For a horizontal rail at the height of the blocks.
Piece slider() {
    // Starts between the blocks, at x 150 against their 50 and 395. The name "box2" is taken in
    // each level that adds it.
    return box("box2", clip::smallbox2_rechts, {150, 440}).byEdge();
}

// Spans 28.5, from -2.5 to 26. level36 writes out its own vertical rail that ends at 25, so a
// change here does not reach it.
constexpr RailDef riserRail{.lower = -2.5, .upper = 26, .force = 1};
constexpr RailDef sliderRail{.lower = -8, .upper = 3.5, .force = 1};

// Five boxes and a golden bar to stack beside the pit.
Level level31() {
    // "box2" to "box6" start in one column at x 100, spaced 50 apart from y 100 to y 300.
    return pitLevel({.points = 62000, .stars = {1100, 1300, 1500}})
        .pitUnderFinger()
        .add(box("box1", clip::smallbox1, {100, stage.height - clip::smallbox1.height}).byEdge())
        .add(box("box2", clip::smallbox2, {100, 100}).byEdge())
        .add(box("box3", clip::box4langgold, {100, 150}).byEdge())
        .add(box("box4", clip::smallbox2, {100, 200}).byEdge())
        .add(box("box5", clip::smallbox2, {100, 250}).byEdge())
        .add(box("box6", clip::smallbox2, {100, 300}).byEdge())
        .add(goldenBox(goldenX))
        .lamp();
}

// The same boxes, with a ball in place of the bar.
Level level32() {
    // This is 75 higher than the first box of level31, which starts at stage.height less its own
    // height.
    const Point onFloor{100, stage.height - 75 - clip::smallbox1.height};
    return pitLevel({.points = 64000, .stars = {1300, 1500, 1700}})
        .pitUnderFinger()
        .add(box("box1", clip::smallbox1, onFloor).byEdge())
        .add(box("box2", clip::smallbox2, {100, 100}).byEdge())
        .add(box("box4", clip::smallbox2, {100, 200}).byEdge())
        .add(box("box5", clip::smallbox2, {100, 250}).byEdge())
        .add(box("box6", clip::smallbox2, {100, 300}).byEdge())
        .add(goldenBox(goldenX))
        .lamp()
        .add(ball("box3", clip::smallcircle2, {goldenX, goalLine}).byEdge());
}

// The first bomb: three triangles and a block.
Level level33() {
    // "box2" and "box3" start on the same point, so neither position can be read as a resting
    // place.
    return pitLevel({.points = 22000, .stars = {2000, 2200, 2700}})
        .add(breakableBlock("box7", leftBlock))
        .add(triangle("box1", {30, 300}).byEdge())
        .add(triangle("box2", {10, 500}).byEdge())
        .add(triangle("box3", {10, 500}).byEdge())
        .add(goldenBox(goldenX))
        .lamp()
        .explain(Instructions::bomb);
}

// Two rail boxes, and a block in their way.
Level level34() {
    return pitLevel({.points = 32000, .stars = {1800, 2000, 2200}})
        .add(breakableBlock("box7", leftBlock))
        .add(triangle("box3", underLeftBlock).byEdge())
        .add(box("box4", clip::smallbox2, underLeftBlock).byEdge())
        .add(goldenBox(goldenX))
        .add(riser())
        .add(slider())
        .lamp()
        .rail("box1", Axis::vertical, riserRail)
        .rail("box2", Axis::horizontal, sliderRail);
}

// A block on each rail, and only one bomb.
Level level35() {
    // The drawing order lists each piece once, plus the lamp, and departs from the order of the
    // add calls: "box3" is added third but listed seventh. A new piece needs an entry there as
    // well.
    return pitLevel({.points = 25000, .stars = {1800, 2000, 2200}})
        .add(breakableBlock("rightBlock", rightBlock))
        .add(breakableBlock("box7", leftBlock))
        .add(triangle("box3", underLeftBlock).byEdge())
        .add(box("box4", clip::smallbox2, underLeftBlock).byEdge())
        .add(box("box5", clip::smallbox2, underLeftBlock).byEdge())
        .add(box("box6", clip::smallbox2, {50, 200}).byEdge())
        .add(goldenBox(goldenX))
        .add(riser())
        .add(slider())
        .lamp()
        .rail("box1", Axis::vertical, riserRail)
        .rail("box2", Axis::horizontal, sliderRail)
        .drawOrder({"box7", "rightBlock", "box4", "box5", "box6", goldenBoxName, "box3", "box1",
                    "box2", layer::lamp});
}

// A loose chain whose parallelogram may lie anywhere but in the pit.
Level level36() {
    // The ropes run from "box4" over "box5" to "box7". As "box7" is the parallelogram here, the
    // left block is called "box8" instead. The two rope calls are matched by rope(0) and rope(1)
    // in the drawing order.
    return pitLevel({.points = 28000, .stars = {1800, 2000, 2200}})
        .onLedge()
        .add(breakableBlock("rightBlock", rightBlock))
        .add(breakableBlock("box8", leftBlock))
        .add(triangle("box3", underLeftBlock).byEdge())
        .add(box("box4", clip::boxjoint1, {50, 10}).byEdge())
        .add(box("box5", clip::boxjoint4, {50, 120}).byEdge())
        .add(box("box6", clip::smallbox2, {50, 200}).byEdge())
        .add(parallelogram("box7").pitOnly())
        .add(goldenBox(goldenX))
        .add(riser())
        .add(slider())
        .lamp()
        .rail("box1", Axis::vertical, {.lower = -2.5, .upper = 25, .force = 1})
        .rail("box2", Axis::horizontal, sliderRail)
        .rope("box4", "box5")
        .rope("box5", "box7")
        .drawOrder({"box8", "rightBlock", "box4", "box5", "box6", "box7", goldenBoxName, "box3",
                    "box1", "box2", layer::lamp, layer::rope(0), layer::rope(1)});
}

// The chain again, in the wind, with a fixed box between the blocks.
Level level37() {
    // "box1" is the fixed box here, so riser() cannot be added without a clash of names, and only
    // "box2" gets a rail.
    return pitLevel({.points = 20000, .stars = {2100, 2300, 2500}})
        .onLedge()
        .windAt({414, 40})
        .add(breakableBlock("rightBlock", rightBlock))
        .add(breakableBlock("box8", leftBlock))
        .add(box("box5", clip::boxjoint4, {170, 325}).byEdge())
        .add(parallelogram("box7").pitOnly())
        .add(box("box4", clip::boxjoint1, {10, 350}).byEdge())
        .add(goldenBox(goldenX))
        .add(triangle("box3", {50, goalLine - 120}).byEdge())
        .add(box("box6", clip::smallbox2, {80, goalLine - 20}).byEdge())
        .add(box("box1", clip::smallbox2, {250, 350}).fixed().byEdge())
        .add(slider())
        .lamp()
        .rail("box2", Axis::horizontal, sliderRail)
        .rope("box4", "box5")
        .rope("box5", "box7")
        .drawOrder({"box8", "rightBlock", "box5", "box7", "box4", goldenBoxName, "box6", "box3",
                    "box1", "box2", layer::lamp, layer::rope(0), layer::rope(1)})
        .explain(Instructions::wind);
}

} // namespace

// The levels above are local to this file, so one that is not entered here cannot be reached from
// elsewhere. Number and function are paired by hand.
Family pitLevels() {
    return {{31, level31()}, {32, level32()}, {33, level33()}, {34, level34()},
            {35, level35()}, {36, level36()}, {37, level37()}};
}

} // namespace stapelwerk
