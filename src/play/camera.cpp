/*
 * Works out how far the view is shifted from the poses of one or two target bodies. With a single
 * target one axis follows it; with both, the rail box and the lift take turns.
 */
#include "play/camera.hpp"

#include <algorithm>

namespace stapelwerk {
namespace {

constexpr double furthestRight = -365;
constexpr double lowest = -15;
constexpr double highest = stage.fullHeight - 300;

double centringX(Pose target) {
    return std::clamp(stage.halfWidth - target.position.x, furthestRight, 0.0);
}

double centringY(Pose target) {
    // Sets the upper limit alone. Below the lower one, follow stops at it, whereas followEither
    // goes back to 0.
    return std::min(stage.fullHeight / 2 - target.position.y, highest);
}

std::optional<BodyId> bodyNamed(const std::string& name, const Scene& scene) {
    return name.empty() ? std::nullopt : std::optional(scene.actor(name).id);
}

} // namespace

Camera::Camera(const CameraTargets& targets, const Scene& scene)
    : sideways_(bodyNamed(targets.sideways, scene)), upwards_(bodyNamed(targets.upwards, scene)) {
    // Frame 0 lets the rail box lead, so the view is placed before the first step.
    follow(scene, 0);
}

void Camera::follow(const Scene& scene, int frame) {
    const World& world = scene.world();
    if (sideways_ && upwards_) {
        followEither(world, *sideways_, *upwards_, frame);
    } else if (sideways_) {
        offset_.x = centringX(world.pose(*sideways_));
    } else if (upwards_) {
        offset_.y = std::max(centringY(world.pose(*upwards_)), lowest);
    }
}

void Camera::followEither(const World& world, BodyId railBox, BodyId lift, int frame) {
    constexpr int framesToSettle = 50;

    const Pose box = world.pose(railBox);
    // Early on the box leads even when asleep; later it must be awake. With both asleep and the
    // box in sight, the view stays put.
    const bool boxLeads = frame <= framesToSettle || world.isAwake(railBox);
    if (!boxLeads && world.isAwake(lift)) {
        const double y = centringY(world.pose(lift));
        offset_ = {centringX(world.pose(lift)), y < lowest ? 0 : y};
    } else if (boxLeads || !stage.aboveBanner().contains(box.position + offset_)) {
        // The rail box is the only way to move the view, so it must not stay out of reach.
        offset_ = {centringX(box), 0};
    }
}

} // namespace stapelwerk
