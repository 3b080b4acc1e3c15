#include "levels/families.hpp"
#include "levels/shooting_kit.hpp"

#include <utility>

namespace stapelwerk {
namespace {

/// Up to level 46 every shot is pulled about this point.
constexpr Point anchor{80, 470};
constexpr Point besideAnchor{50, 470};

/// The ball of the first four levels: it grips hard, and the air does not slow it.
Shot rubberBall(Clip clip, std::string drawnAbove = layer::slingshot) {
    return {.clip = clip,
            .shape = ShapeKind::circle,
            .anchor = anchor,
            .material = {.friction = 3, .restitution = 0.1},
            .layer = std::move(drawnAbove)};
}

Shot waitingAt(Point place, Shot shot) {
    shot.waitsAt = place;
    return shot;
}

Level twoSpikes(Scoring scoring) {
    return shootLevel(scoring)
        .add(triangle("box3", {310, 300}).fixed())
        .add(triangle("box4", {400, 300}).fixed());
}

Level threeSpikes(Scoring scoring) {
    return twoSpikes(scoring).add(triangle("box5", {490, 300}).fixed());
}

/// Completes a level with a golden shelf that has a block above either end.
Level withTray(Level level, std::vector<Shot> shots) {
    constexpr double blockX = stage.width - clip::smallbox4.width;
    return level.add(shelf(clip::box4langgold, nearRightEdge(clip::box4langgold)))
        .add(stand("box6", clip::smallbox4, {blockX - 30, 440}))
        .add(stand("box7", clip::smallbox4, {blockX - 20 - clip::box4langgold.width, 450}))
        .add(roughGoldenBox())
        .slingshot(std::move(shots))
        .lamp();
}

Level hungPlankLevel(Scoring scoring, Piece shelfPiece, std::vector<Shot> shots) {
    return withHungPlank(shootLevel(scoring), std::move(shelfPiece), 240)
        .add(roughGoldenBox())
        .rope("box6", "box3")
        .slingshot(std::move(shots))
        .lamp();
}

std::vector<Shot> threeSquaresTwoBalls() {
    return {squareShot({180, 220}, layer::slingshot), squareShot({180, 240}),
            squareShot({160, 270}), ballShot({100, 270}), ballShot({100, 270})};
}

// One ball to land on a shelf, without knocking the golden piece off it.
Level level38() {
    constexpr double shelfX = stage.width - clip::box4langgold.width;
    return shootLevel({.points = 15000, .stars = {2000, 2200, 2400}})
        .add(box("box3", clip::box4langgold, {shelfX, 300}).fixed())
        .add(box("box2", clip::smallbox2Gold, {shelfX, 30}).byEdge())
        .add(goldenBox(goldenBoxX))
        .slingshot({rubberBall(clip::smallcircle2shoot)})
        .lamp()
        .livePreview()
        .explain(Instructions::slingshot);
}

// One ball to lodge between spikes, on the first of which the golden piece balances.
Level level39() {
    return threeSpikes({.points = 15000, .stars = {2000, 2200, 2400}})
        .add(box("box2", clip::smallbox2Gold, {310, 30}).byEdge())
        .add(goldenBox(goldenBoxX))
        .slingshot({rubberBall(clip::smallcircle3shoot)})
        .lamp()
        .livePreview();
}

// The same spikes, bare, and a wind that only looks dangerous.
Level level40() {
    return threeSpikes({.points = 15000,
                        .stars = {2100, 2500, 3000},
                        .starsWithoutRecord = StarThresholds{2600, 2800, 3000}})
        .add(goldenBox(goldenBoxX))
        .slingshot({rubberBall(clip::smallcircle3shoot)})
        .lamp()
        .livePreview()
        .windAt({stage.width - 160, 40});
}

// Two balls for two spikes and a shelf.
Level level41() {
    return twoSpikes({.points = 24000, .stars = {2200, 2400, 2600}})
        .add(box("box5", clip::box4langgold, {nearRightEdge(clip::box4langgold), 500}).fixed())
        .add(goldenBox(goldenBoxX))
        .slingshot({rubberBall(clip::smallcircle3shoot),
                    waitingAt(besideAnchor, rubberBall(clip::smallcircle3shoot, "box5"))})
        .lamp();
}

// Three balls for the spikes and the tray.
Level level42() {
    const Shot round = waitingAt(besideAnchor, ballShot(anchor));
    return withTray(twoSpikes({.points = 30000, .stars = {2000, 2200, 2400}}),
                    {ballShot(anchor, layer::slingshot), round, round});
}

// Three squares for the spikes and the tray.
Level level43() {
    const Shot square = waitingAt(besideAnchor, squareShot(anchor));
    return withTray(twoSpikes({.points = 30000, .stars = {2000, 2200, 2400}}),
                    {squareShot(anchor, layer::slingshot), square, square});
}

// Five squares for the spikes and the tray.
Level level44() {
    const Shot square = waitingAt(besideAnchor, squareShot(anchor));
    return withTray(twoSpikes({.points = 50000, .stars = {2000, 2100, 2300}}),
                    {squareShot(anchor, layer::slingshot), square, square, square, square});
}

// Three squares and two balls for the spikes and the tray.
Level level45() {
    const Shot square = waitingAt(besideAnchor, squareShot(anchor));
    const Shot round = waitingAt(besideAnchor, ballShot(anchor));
    return withTray(twoSpikes({.points = 50000, .stars = {2000, 2100, 2300}}),
                    {squareShot(anchor, layer::slingshot), square, square, round, round});
}

// A second shelf in place of the spikes; the last ball waits high above the anchor.
Level level46() {
    return withTray(shootLevel({.points = 55000, .stars = {1800, 2000, 2200}})
                        .add(stand("box4", clip::box4langgold, {400, 300})),
                    {squareShot(anchor, layer::slingshot), squareShot(anchor), squareShot(anchor),
                     ballShot(anchor), waitingAt({80, 370}, ballShot(anchor))});
}

// Five shots from high up, and only a block and a short shelf to take them.
Level level47() {
    return shootLevel({.points = 48000, .stars = {2400, 2600, 2800}})
        .add(stand("box3", clip::smallbox4, {440, 200}))
        .add(shelf(clip::brett2lang, nearRightEdge(clip::brett2lang)))
        .add(roughGoldenBox())
        .slingshot(threeSquaresTwoBalls())
        .lamp();
}

// The same five, with a plank swinging in their way.
Level level48() {
    return hungPlankLevel({.points = 48000, .stars = {2400, 2600, 2800}},
                          shelf(clip::brett2lang, nearRightEdge(clip::brett2lang)),
                          threeSquaresTwoBalls());
}

// Seven shots past the swinging plank; the sixth looks like a ball but lands like a box.
Level level49() {
    Shot falseBall = ballShot({160, 270}, "box6");
    falseBall.shape = ShapeKind::box;
    std::vector<Shot> shots = threeSquaresTwoBalls();
    shots.insert(shots.end(), {falseBall, ballShot({100, 270}, "box6")});
    return hungPlankLevel({.points = 60000, .stars = {2000, 2200, 2400}},
                          shelf(clip::brett2lang, nearRightEdge(clip::brett2lang) + 40),
                          std::move(shots));
}

// A longer shelf behind the swinging plank, and a plank among the shots.
Level level50() {
    return hungPlankLevel({.points = 60000, .stars = {2500, 2700, 2900}},
                          shelf(clip::brett3lang, nearRightEdge(clip::brett3lang)), mixedShots(5));
}

} // namespace

Family slingshotLevels() {
    return {{38, level38()}, {39, level39()}, {40, level40()}, {41, level41()}, {42, level42()},
            {43, level43()}, {44, level44()}, {45, level45()}, {46, level46()}, {47, level47()},
            {48, level48()}, {49, level49()}, {50, level50()}};
}

} // namespace stapelwerk
