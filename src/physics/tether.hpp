#pragma once

#include "physics/world.hpp"

class b2MouseJoint;

namespace stapelwerk {

/// Pulls one point of a body towards a target for as long as both it and the body live.
class Tether {
public:
    /// Takes hold of the point of the body that now lies at `hold`, which may be far outside it.
    /// `strength` is the most force for each kilogram of the body.
    Tether(World& world, BodyId body, Point hold, double strength);
    ~Tether();
    Tether(const Tether&) = delete;
    Tether& operator=(const Tether&) = delete;

    bool isAttached() const { return world_.exists(body_); }
    void aimAt(Point target);

private:
    World& world_;
    BodyId body_;
    b2MouseJoint* joint_ = nullptr;
};

} // namespace stapelwerk
