/*
 * Builds level descriptions step by step and turns their ground and walls into static bodies.
 * dragLevel() and its siblings set the starting values; the chained calls then change that same
 * Level in place and return it. Pieces, ropes, rails and camera targets are tied together by name
 * alone, and nothing here checks that a name exists. boundariesOf() reads the finished
 * description, so it has to come after the last change to the ground, the ceiling or the right
 * wall.
 */
#include "levels/level.hpp"

#include <algorithm>
#include <utility>

namespace stapelwerk {
namespace {

Piece boundary(std::string name, Rect area) {
    return {std::move(name),
            std::nullopt,
            {area.centre(), {ShapeKind::box, area.size()}, {.friction = 1}, true}};
}

Rect groundArea(Ground ground) {
    // The ground is centred on stage.height, so half of its depth lies above that line: 2 * (910 -
    // 795) gives 230, and the top comes to 910 - 115 = 795, which is floorTop.
    constexpr double depth = 2 * (stage.height - stage.floorTop);
    switch (ground) {
    case Ground::floor:
        return Rect::around({30, stage.height}, {2 * (stage.width + 600), depth});
    case Ground::pit:
    case Ground::ledge:
        // Reaches from 30 - 264 = -234 to 30 + 264 = 294, where the pit begins.
        return Rect::around({30, stage.height}, {528, depth});
    case Ground::pedestal:
        break;
    }
    return Rect::around({190, stage.height}, {140, depth});
}

} // namespace

std::string layer::rope(std::size_t index) {
    return "rope" + std::to_string(index + 1);
}

Level& Level::add(Piece piece) {
    // The name has to be copied before the next line moves the piece away.
    layers.push_back(piece.name);
    pieces.push_back(std::move(piece));
    return *this;
}

Level& Level::lamp() {
    layers.emplace_back(layer::lamp);
    return *this;
}

Level& Level::guideLine() {
    layers.emplace_back(layer::guideLine);
    return *this;
}

Level& Level::rope(std::string from, std::string to) {
    // The layer is numbered by the rope's index, so this must come before the push. Yokes count
    // too: after one yoke, the first drawn rope is "rope2".
    layers.push_back(layer::rope(ropes.size()));
    ropes.push_back({std::move(from), std::move(to)});
    return *this;
}

Level& Level::yoke(std::string from, std::string to) {
    ropes.push_back({std::move(from), std::move(to), true});
    return *this;
}

Level& Level::rail(std::string piece, Axis axis, RailDef def) {
    rails.push_back({std::move(piece), axis, def});
    return *this;
}

Level& Level::slingshot(std::vector<Shot> queue) {
    layers.emplace_back(layer::slingshot);
    shots = std::move(queue);
    return *this;
}

Level& Level::drawOrder(std::vector<std::string> bottomToTop) {
    // Whatever is described after this call is put on top, so it belongs behind the calls that add
    // layers.
    layers = std::move(bottomToTop);
    return *this;
}

Level& Level::openTop() {
    hasCeiling = false;
    return *this;
}

Level& Level::wideWorld(std::string piece) {
    // Counts from the present wall, so 510 becomes 850. The long floor reaches to 30 + 1140 = 1170
    // and still ends behind it.
    rightWall += 340;
    lossPicture.x = 100;
    camera.sideways = std::move(piece);
    return *this;
}

Level& Level::followUpwards(std::string piece) {
    camera.upwards = std::move(piece);
    return *this;
}

Level& Level::flinging() {
    grip = Grip::fling;
    return *this;
}

Level& Level::pitUnderFinger() {
    pitCheck = PitCheck::always;
    return *this;
}

Level& Level::onLedge() {
    ground = Ground::ledge;
    return *this;
}

Level& Level::livePreview() {
    previewInLiveWorld = true;
    return *this;
}

Level& Level::watchFromStart() {
    watchedFromStart = true;
    return *this;
}

Level& Level::explain(Instructions pages) {
    instructions = pages;
    return *this;
}

Level& Level::windAt(Point place) {
    wind = place;
    return *this;
}

Level& Level::earlyLossAt(Point corner) {
    earlyLossPicture = corner;
    return *this;
}

bool Level::hasBomb() const {
    return std::ranges::any_of(pieces, &Piece::breakable);
}

Level dragLevel(Scoring scoring) {
    return {.scoring = scoring};
}

Level pitLevel(Scoring scoring) {
    return {.scoring = scoring, .ground = Ground::pit, .pitCheck = PitCheck::whenLetGo};
}

Level shootLevel(Scoring scoring) {
    return {.scoring = scoring, .ground = Ground::pedestal, .grip = Grip::none};
}

Level shootAndDragLevel(Scoring scoring) {
    return {.scoring = scoring, .ground = Ground::pedestal};
}

std::vector<Piece> boundariesOf(const Level& level) {
    // Thick, so that a heap that starts overlapping cannot squeeze a piece through.
    constexpr double thickness = 400;
    // Higher than any throw, so that a piece always comes back where there is no ceiling.
    constexpr double wallTop = -6000;
    // The walls run from -6000 down to 2 * 910 + 1 = 1821, past the ground's lower edge at 1025.
    constexpr double wallHeight = 2 * stage.height + 1 - wallTop;

    std::vector<Piece> boundaries{boundary(groundName, groundArea(level.ground))};
    if (level.hasCeiling) {
        // Spans y -1 to 3, so a level whose pieces go above the stage needs openTop().
        boundaries.push_back(boundary(
            "_groundBody2", Rect::around({stage.halfWidth, 1}, {2 * (stage.width + 600), 4})));
    }
    boundaries.push_back(boundary("_groundBody3", {-thickness, wallTop, thickness, wallHeight}));
    boundaries.push_back(
        boundary("_groundBody4", {level.rightWall, wallTop, thickness, wallHeight}));
    return boundaries;
}

} // namespace stapelwerk
