#pragma once

#include "physics/definitions.hpp"

#include <memory>
#include <optional>
#include <vector>

class b2Body;
class b2World;

namespace stapelwerk {

/// Names a body. It is never given out twice, so it knows when its body is gone.
enum class BodyId : std::size_t {};

/// The solver's iterations in one step.
struct Accuracy {
    int velocity = 0;
    int position = 0;
};

/// Bodies and joints under gravity, in pixels.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    BodyId add(const BodyDef& def);
    /// Its joints go with it.
    void remove(BodyId id);
    bool exists(BodyId id) const;

    /// A rigid link between the two centres. The two no longer collide.
    void rope(BodyId a, BodyId b);
    /// Keeps the two at their difference in height. They no longer turn or collide.
    void yoke(BodyId a, BodyId b);
    /// Lets `piece` slide, and no longer turn or collide with `ground`.
    void rail(BodyId piece, BodyId ground, Axis axis, const RailDef& def);

    /// Advances by one frame's time.
    void step(Accuracy accuracy);

    Pose pose(BodyId id) const;
    bool isAwake(BodyId id) const;
    std::optional<BodyId> dynamicBodyAt(Point point) const;

private:
    friend class Tether;

    struct Floater {
        BodyId id;
        Shape shape;
        Fluid fluid;
    };

    b2Body* find(BodyId id) const { return bodies_.at(static_cast<std::size_t>(id)); }
    b2Body& body(BodyId id) const;

    std::unique_ptr<b2World> world_;
    b2Body* anchor_; ///< Static and shapeless: the fixed end of every tether.
    std::vector<b2Body*> bodies_;
    std::vector<Floater> floaters_;
};

} // namespace stapelwerk
