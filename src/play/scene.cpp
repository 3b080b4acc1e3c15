/*
 * Builds a level's world and keeps an actor beside each body it adds, so that a body can be found
 * by name or layer. Boundaries and pieces come first, because rails and ropes look up their bodies
 * by name. Adding a piece or removing a layer changes the world and the list of actors together.
 */
#include "play/scene.hpp"

#include <algorithm>
#include <stdexcept>

namespace stapelwerk {

Scene::Scene(const Level& level) {
    for (const Piece& boundary : boundariesOf(level)) {
        add(boundary, boundary.name);
    }
    for (Piece piece : level.pieces) {
        piece.body.position = freeSpotFor(piece.body);
        add(piece, piece.name);
    }
    for (const Rail& rail : level.rails) {
        world_.rail(actor(rail.piece).id, actor(groundName).id, rail.axis, rail.def);
    }
    for (const Rope& rope : level.ropes) {
        if (rope.isYoke) {
            world_.yoke(actor(rope.from).id, actor(rope.to).id);
        } else {
            world_.rope(actor(rope.from).id, actor(rope.to).id);
        }
    }
}

// Balls made on one spot would have no direction to part in.
Point Scene::freeSpotFor(const BodyDef& body) const {
    Point spot = body.position;
    const auto takesSpot = [&](const Actor& other) {
        return other.body.shape.kind == ShapeKind::circle && other.body.position == spot;
    };
    // Three balls meant for x = 100 start at 100, 100.1 and 100.2. Starting positions are
    // compared, not live poses, and exact equality works since each ball takes the same steps.
    while (body.shape.kind == ShapeKind::circle && std::ranges::any_of(actors_, takesSpot)) {
        spot.x += 0.1;
    }
    return spot;
}

void Scene::add(Piece piece, std::string layer) {
    const BodyId id = world_.add(piece.body);
    actors_.push_back({std::move(piece), id, std::move(layer)});
}

void Scene::removeLayer(std::string_view layer) {
    for (const Actor& actor : actors_) {
        if (actor.layer == layer) {
            world_.remove(actor.id);
        }
    }
    std::erase_if(actors_, [&](const Actor& actor) { return actor.layer == layer; });
}

const Actor& Scene::actor(std::string_view name) const {
    // Of pieces with the same name the one added first is found, so a boundary goes before a
    // level's piece.
    const auto found = std::ranges::find(actors_, name, &Actor::name);
    if (found == actors_.end()) {
        throw std::out_of_range("the level has no piece named " + std::string(name));
    }
    return *found;
}

} // namespace stapelwerk
