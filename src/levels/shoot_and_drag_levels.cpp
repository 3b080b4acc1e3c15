#include "levels/families.hpp"
#include "levels/shooting_kit.hpp"

#include <utility>

namespace stapelwerk {
namespace {

constexpr double rightShelfX = nearRightEdge(clip::brett3lang);

Piece looseBox(std::string name, Point centre) {
    return box(std::move(name), clip::smallbox2, centre).byEdge();
}

/// Completes a level with the box that slides sideways and so scrolls the view.
Level withRailBox(Level level, std::size_t shots) {
    constexpr Point start{270, goalLine - clip::smallbox2_rechts.height - 30};
    return level.add(box("box8", clip::smallbox2_rechts, start).byEdge())
        .rail("box8", Axis::horizontal, {.lower = -15, .upper = 2.5, .force = 1})
        .slingshot(mixedShots(shots))
        .lamp()
        .wideWorld("box8")
        .watchFromStart();
}

/// Adds a loose box on a stand beyond the right edge of the screen.
Level withOutpost(Level level) {
    return level.add(stand("box11", clip::smallbox2, {600, 330}))
        .add(looseBox("box12", {600, 270}));
}

/// Adds Wendel, and the ropes that hang "box6" and "box15" between "box3" and "box14".
Level withWendelAndChain(Level level) {
    return level.add(roughGoldenBox())
        .rope("box6", "box3")
        .rope("box14", "box15")
        .rope("box6", "box15");
}

Level plankAndRightShelf(Scoring scoring, double plankX) {
    return withHungPlank(shootAndDragLevel(scoring), shelf(clip::brett3lang, rightShelfX), plankX);
}

Level threeFallingBoxes(Scoring scoring) {
    return plankAndRightShelf(scoring, 200)
        .add(looseBox("box7", {240, 200}))
        .add(looseBox("box8", {240, 100}))
        .add(looseBox("box9", {rightShelfX, 100}))
        .add(roughGoldenBox())
        .rope("box6", "box3")
        .slingshot(mixedShots(6))
        .lamp()
        .watchFromStart();
}

Level fourLooseBoxes(Scoring scoring, std::size_t shots) {
    Level level = plankAndRightShelf(scoring, 200)
                      .add(looseBox("box7", {240, 200}))
                      .add(looseBox("box9", {rightShelfX, 100}));
    return withOutpost(std::move(level))
        .add(roughGoldenBox())
        .rope("box6", "box3")
        .add(looseBox("box8", {240, goalLine - clip::smallbox2.height}))
        .slingshot(mixedShots(shots))
        .lamp()
        .wideWorld("box8")
        .watchFromStart();
}

Level plankAndLeftShelf(Scoring scoring, Clip block) {
    Level level =
        withHungPlank(shootAndDragLevel(scoring), shelf(clip::brett3lang, 100), 180, block)
            .add(looseBox("box7", {100, 200}))
            .add(looseBox("box9", {100, 100}));
    return withOutpost(std::move(level)).add(stand("box13", clip::smallbox2, {700, 470}));
}

/// The chain's two blocks and its first ball, the stands, and three loose boxes.
Level ballChainStart(Scoring scoring, double shelfX, double ballY) {
    Level level = shootAndDragLevel(scoring)
                      .add(stand("box3", clip::boxjoint1, {440, 240}))
                      .add(shelf(clip::brett3lang, shelfX))
                      .add(ball("box6", clip::smalljointcircle3, {180, ballY}))
                      .add(looseBox("box7", {50, 500}))
                      .add(looseBox("box9", {shelfX, 100}));
    return withOutpost(std::move(level))
        .add(stand("box13", clip::smallbox2, {700, 470}))
        .add(stand("box14", clip::boxjoint1, {700, 370}));
}

Level ballChainLevel(std::size_t shots) {
    Level level = ballChainStart({.points = 140000, .stars = {2300, 2500, 2700}}, 100, 340)
                      .add(ball("box15", clip::smalljointcircle3, {300, 350}))
                      .add(ball("box16", clip::smallcircle2, {50, 50}).byEdge());
    return withRailBox(withWendelAndChain(std::move(level)), shots);
}

// Six shots past the swinging plank, and a finger may put them right.
Level level51() {
    return plankAndRightShelf({.points = 90000, .stars = {1800, 2000, 2500}}, 240)
        .add(roughGoldenBox())
        .rope("box6", "box3")
        .slingshot(mixedShots(6))
        .lamp()
        .explain(Instructions::slingshot);
}

// Three loose boxes drop in, and must stay up as well.
Level level52() {
    return threeFallingBoxes({.points = 90000, .stars = {2400, 2600, 3000}});
}

// The same in a wide world, where the view follows one of the boxes.
Level level53() {
    return threeFallingBoxes({.points = 98000, .stars = {2600, 2800, 3000}}).wideWorld("box8");
}

// The followed box starts on Wendel, and a fourth stands out of sight.
Level level54() {
    return fourLooseBoxes({.points = 108000, .stars = {2200, 2400, 2600}}, 6);
}

// The same with eight shots.
Level level55() {
    return fourLooseBoxes({.points = 110000, .stars = {1600, 1800, 2100}}, 8);
}

// The shelf moves to the left, and the followed box runs on a rail.
Level level56() {
    Level level =
        plankAndLeftShelf({.points = 112000, .stars = {2400, 2600, 2800}}, clip::smallbox4)
            .add(roughGoldenBox())
            .rope("box6", "box3");
    return withRailBox(std::move(level), 8);
}

// The plank and a box swing as a chain between two blocks.
Level level57() {
    Level level =
        plankAndLeftShelf({.points = 114000, .stars = {2300, 2500, 2700}}, clip::boxjoint1)
            .add(stand("box14", clip::boxjoint1, {700, 370}))
            .add(box("box15", clip::boxjoint1, {300, 350}));
    return withRailBox(withWendelAndChain(std::move(level)), 8);
}

// A chain of two balls, and a loose ball to keep from rolling away.
Level level58() {
    return ballChainLevel(8);
}

// The same with ten shots, the last a golden plank.
Level level59() {
    return ballChainLevel(10);
}

// Twelve shots under an open sky, and a lift that takes the view up there.
Level level60() {
    Level level = ballChainStart({.points = 200000, .stars = {2500, 2700, 2900}}, 50, 290)
                      .add(stand("box18", clip::smallbox2, {700, 70}))
                      .add(ball("box15", clip::smalljointcircle3, {450, 220}));
    level = withWendelAndChain(std::move(level))
                .add(ball("box16", clip::smallcircle2, {200, goalLine - clip::smallcircle2.height})
                         .byEdge())
                .add(box("box17", clip::smallbox2_hoch,
                         {780, goalLine - clip::smallbox2_hoch.height - 30}))
                .add(stand("box19", clip::smallbox2, {780, -130}));
    return withRailBox(std::move(level), 12)
        .rail("box17", Axis::vertical, {.lower = 1, .upper = 22.5, .force = 2, .speed = 25})
        .openTop()
        .followUpwards("box17")
        .earlyLossAt({stage.halfWidth / 2, stage.height / 2});
}

} // namespace

Family shootAndDragLevels() {
    return {{51, level51()}, {52, level52()}, {53, level53()}, {54, level54()}, {55, level55()},
            {56, level56()}, {57, level57()}, {58, level58()}, {59, level59()}, {60, level60()}};
}

} // namespace stapelwerk
