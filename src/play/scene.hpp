#pragma once

#include "levels/level.hpp"
#include "physics/world.hpp"

#include <string_view>

namespace stapelwerk {

/// A piece that is in the world.
struct Actor : Piece {
    BodyId id{};
    std::string layer; ///< Its place in the drawing order.
};

/// A level's world, and which piece each of its bodies is.
class Scene {
public:
    explicit Scene(const Level& level);

    void add(Piece piece, std::string layer);
    void removeLayer(std::string_view layer);

    World& world() { return world_; }
    const World& world() const { return world_; }
    /// In the order of their making, the boundaries first.
    const std::vector<Actor>& actors() const { return actors_; }
    const Actor& actor(std::string_view name) const;
    Pose pose(const Actor& actor) const { return world_.pose(actor.id); }

private:
    Point freeSpotFor(const BodyDef& body) const;

    World world_;
    std::vector<Actor> actors_;
};

} // namespace stapelwerk
