/*
 * Wraps a Box2D world so that callers deal in ids and pixel positions. An id is the index of its
 * body's slot, which is emptied on removal and not reused; the same number sits in the body's user
 * data, so that a point query can lead back to it. Bodies with a fluid are also listed as
 * floaters, which get their lift before each step.
 */
#include "physics/world.hpp"

#include "base/stage.hpp"
#include "physics/buoyancy.hpp"
#include "physics/polygon.hpp"
#include "physics/units.hpp"

#include <box2d/box2d.h>

#include <stdexcept>

namespace stapelwerk {
namespace {

constexpr float gravity = 14;

void attach(b2Body& body, const b2Shape& shape, const Material& material) {
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = static_cast<float>(material.density);
    fixture.friction = static_cast<float>(material.friction);
    fixture.restitution = static_cast<float>(material.restitution);
    body.CreateFixture(&fixture);
}

void attach(b2Body& body, const Shape& shape, const Material& material) {
    const b2Vec2 half = toMetres(Point{shape.size.width, shape.size.height} / 2);
    if (shape.kind == ShapeKind::circle) {
        b2CircleShape circle;
        // The height alone decides the radius; the width is not looked at.
        circle.m_radius = half.y;
        attach(body, circle, material);
        return;
    }
    b2PolygonShape polygon;
    if (shape.kind == ShapeKind::box) {
        polygon.SetAsBox(half.x, half.y);
    } else {
        std::vector<b2Vec2> corners;
        // Box2D takes no more than b2_maxPolygonVertices corners in one polygon, so a finer
        // outline is thinned out first.
        for (const Point corner : simplified(shape.corners, b2_maxPolygonVertices)) {
            corners.push_back(toMetres(corner));
        }
        polygon.Set(corners.data(), static_cast<int>(corners.size()));
    }
    attach(body, polygon, material);
}

struct DynamicBodyQuery : b2QueryCallback {
    explicit DynamicBodyQuery(b2Vec2 at) : point(at) {}

    // Box2D reports fixtures by their bounding boxes, which can be larger than the shapes, hence
    // the exact test. Returning false ends the search at the first hit.
    bool ReportFixture(b2Fixture* fixture) override {
        b2Body& body = *fixture->GetBody();
        if (body.GetType() == b2_dynamicBody && fixture->TestPoint(point)) {
            found = BodyId{body.GetUserData().pointer};
        }
        return !found;
    }

    b2Vec2 point;
    std::optional<BodyId> found;
};

b2Body* createAnchor(b2World& world) {
    const b2BodyDef def;
    return world.CreateBody(&def);
}

} // namespace

World::World()
    : world_(std::make_unique<b2World>(b2Vec2{0, gravity})), anchor_(createAnchor(*world_)) {}

World::~World() = default;

BodyId World::add(const BodyDef& def) {
    const BodyId id{bodies_.size()};
    b2BodyDef bodyDef;
    bodyDef.type = def.isStatic ? b2_staticBody : b2_dynamicBody;
    bodyDef.position = toMetres(def.position);
    bodyDef.linearVelocity = toVector(def.velocity);
    bodyDef.linearDamping = static_cast<float>(def.material.damping);
    // Asleep it would get no lift, and be woken to gravity alone.
    bodyDef.allowSleep = !def.fluid;
    bodyDef.userData.pointer = bodies_.size();
    attach(*bodies_.emplace_back(world_->CreateBody(&bodyDef)), def.shape, def.material);
    if (def.fluid) {
        floaters_.push_back({id, def.shape, *def.fluid});
    }
    return id;
}

void World::remove(BodyId id) {
    world_->DestroyBody(&body(id));
    // The slot stays, since erasing it would shift the ids of later bodies. The floater goes too,
    // or the next step would look up a missing body and throw.
    bodies_[static_cast<std::size_t>(id)] = nullptr;
    std::erase_if(floaters_, [id](const Floater& floater) { return floater.id == id; });
}

bool World::exists(BodyId id) const {
    return find(id) != nullptr;
}

// A removed id ends in the logic_error below, one that was never given out already in the at() of
// find.
b2Body& World::body(BodyId id) const {
    if (b2Body* found = find(id)) {
        return *found;
    }
    throw std::logic_error("a body was used after its removal");
}

void World::rope(BodyId a, BodyId b) {
    b2DistanceJointDef joint;
    joint.Initialize(&body(a), &body(b), body(a).GetWorldCenter(), body(b).GetWorldCenter());
    world_->CreateJoint(&joint);
}

void World::yoke(BodyId a, BodyId b) {
    // Free to turn, they would give the joint a long lever on which the solver does not converge.
    body(a).SetFixedRotation(true);
    body(b).SetFixedRotation(true);
    b2PrismaticJointDef joint;
    // The axis (1, 0) leaves the two free to move apart sideways but locks their heights to each
    // other.
    joint.Initialize(&body(a), &body(b), body(a).GetWorldCenter(), {1, 0});
    world_->CreateJoint(&joint);
}

void World::rail(BodyId piece, BodyId ground, Axis axis, const RailDef& def) {
    b2PrismaticJointDef joint;
    // Box2D measures how far the second body has moved relative to the first, from 0 where they
    // stand now. With the piece first, a positive speed drives it towards negative x or y, and the
    // limits count the same way.
    joint.Initialize(&body(piece), &body(ground), body(piece).GetWorldCenter(),
                     axis == Axis::horizontal ? b2Vec2{1, 0} : b2Vec2{0, 1});
    joint.enableLimit = true;
    joint.lowerTranslation = static_cast<float>(def.lower);
    joint.upperTranslation = static_cast<float>(def.upper);
    joint.enableMotor = true;
    joint.maxMotorForce = static_cast<float>(def.force);
    joint.motorSpeed = static_cast<float>(def.speed);
    world_->CreateJoint(&joint);
}

void World::step(Accuracy accuracy) {
    // Needed before every step, because Box2D clears the applied forces at the end of one.
    for (const Floater& floater : floaters_) {
        applyBuoyancy(body(floater.id), floater.shape, floater.fluid);
    }
    world_->Step(1.0F / framesPerSecond, accuracy.velocity, accuracy.position);
}

Pose World::pose(BodyId id) const {
    const b2Body& found = body(id);
    return {toPixels(found.GetPosition()), found.GetAngle()};
}

bool World::isAwake(BodyId id) const {
    return body(id).IsAwake();
}

std::optional<BodyId> World::dynamicBodyAt(Point point) const {
    // The query takes a box, so the point gets a millimetre on each side; TestPoint still decides
    // by the point itself.
    const b2Vec2 margin{0.001F, 0.001F};
    DynamicBodyQuery query(toMetres(point));
    world_->QueryAABB(&query, {query.point - margin, query.point + margin});
    return query.found;
}

} // namespace stapelwerk
