/*
 * Cuts the part below the surface out of the body's outline and applies lift and drag at that
 * part's centroid, so a body that is unevenly immersed also turns. Outlines are in pixels, forces
 * in metres.
 */
#include "physics/buoyancy.hpp"

#include "physics/polygon.hpp"
#include "physics/units.hpp"

#include <box2d/box2d.h>

namespace stapelwerk {

void applyBuoyancy(b2Body& body, const Shape& shape, Fluid fluid) {
    constexpr float linearDrag = 5;
    constexpr float angularDrag = 2;

    const Polygon submerged =
        rightOfLine(outlineOf(shape, {toPixels(body.GetPosition()), body.GetAngle()}),
                    {0, fluid.surface}, {1, fluid.surface});
    const auto area = static_cast<float>(areaOf(submerged) / (pixelsInMeter * pixelsInMeter));
    // Nothing is submerged, so there is no centroid to push at.
    if (area < b2_epsilon) {
        return;
    }
    const b2Vec2 centre = toMetres(centroidOf(submerged));
    // At density 1 the area is the displaced mass: 30 by 60 px give 2 m².
    const b2Vec2 lift = -area * body.GetWorld()->GetGravity();
    const b2Vec2 drag = -linearDrag * area * body.GetLinearVelocityFromWorldPoint(centre);
    body.ApplyForce(lift + drag, centre, false);
    body.ApplyTorque(-angularDrag * area * body.GetInertia() / body.GetMass() *
                         body.GetAngularVelocity(),
                     false);
}

} // namespace stapelwerk
