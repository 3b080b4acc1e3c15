/*
 * Drags a body by a springy Box2D mouse joint between the world's anchor and the body. Box2D
 * destroys the joint along with the body, so the joint pointer may be used only while the body
 * still exists.
 */
#include "physics/tether.hpp"

#include "physics/units.hpp"

#include <box2d/box2d.h>

namespace stapelwerk {

Tether::Tether(World& world, BodyId body, Point hold, double strength)
    : world_(world), body_(body) {
    constexpr float hertz = 5;
    constexpr float dampingRatio = 0.7F;

    b2MouseJointDef def;
    def.bodyA = world.anchor_;
    def.bodyB = &world.body(body);
    def.target = toMetres(hold);
    def.collideConnected = true;
    // Scaled by the mass, so that light and heavy bodies can be given the same acceleration.
    def.maxForce = static_cast<float>(strength) * def.bodyB->GetMass();
    b2LinearStiffness(def.stiffness, def.damping, hertz, dampingRatio, def.bodyA, def.bodyB);
    joint_ = static_cast<b2MouseJoint*>(world.world_->CreateJoint(&def));
}

Tether::~Tether() {
    if (isAttached()) {
        world_.world_->DestroyJoint(joint_);
    }
}

void Tether::aimAt(Point target) {
    if (isAttached()) {
        joint_->SetTarget(toMetres(target));
        joint_->GetBodyB()->SetAwake(true); // Also under a finger that keeps still.
    }
}

} // namespace stapelwerk
