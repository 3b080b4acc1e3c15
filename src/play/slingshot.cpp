/*
 * Leads the shot at next_ from waiting through pulled to a body in the scene, then starts a timer
 * that hands out the one after it. The preview and the launch both build their body from
 * position_, so the dots begin where the shot does. The timer counts only in frame(), and calls
 * that do not fit the current state do nothing.
 */
#include "play/slingshot.hpp"

#include <algorithm>
#include <numbers>

namespace stapelwerk {

Slingshot::Slingshot(const Level& level)
    : shots_(level.shots), previewInLiveWorld_(level.previewInLiveWorld) {
    handOut();
}

std::string Slingshot::bodyName(std::size_t index) {
    return "shootElementSphere" + (index == 0 ? "" : std::to_string(index + 1));
}

void Slingshot::handOut() {
    // With no shots left the state stays queued, which keeps offers(), pull(), release() and
    // loaded() from reading past the end of shots_.
    if (!isEmpty()) {
        state_ = ShotState::waiting;
        position_ = shots_[next_].waitsAt;
    }
}

bool Slingshot::offers(Point point) const {
    if (state_ != ShotState::waiting) {
        return false;
    }
    const Clip& clip = shots_[next_].clip;
    const Size target{std::max(clip.width, leastTouchSize), std::max(clip.height, leastTouchSize)};
    return Rect::around(position_, target).contains(point);
}

void Slingshot::press(Point point) {
    if (offers(point)) {
        state_ = ShotState::pulled;
    }
}

void Slingshot::pull(Point point, Scene& scene) {
    if (state_ != ShotState::pulled) {
        return;
    }
    const Point anchor = shots_[next_].anchor;
    const double distance = length(point - anchor);
    // A pull to 250 from the anchor is scaled by 100 / 250 = 0.4, which keeps its direction; the
    // test also keeps a distance of 0 out of the division.
    position_ =
        distance > longestPull ? anchor + (point - anchor) * (longestPull / distance) : point;

    BodyDef body = launchedBody();
    if (previewInLiveWorld_) {
        // A frictionless stand-in of 1 kg, which meets the level's bodies while they run on.
        const double radius = body.shape.size.height / 2 / pixelsInMeter;
        body.material.density = 1 / (std::numbers::pi * radius * radius);
        body.material.friction = 0;
        traceFlight(scene.world(), body);
    } else {
        World empty;
        traceFlight(empty, body);
    }
}

void Slingshot::traceFlight(World& world, const BodyDef& body) {
    const BodyId id = world.add(body);
    dots_.resize(static_cast<std::size_t>(shots_[next_].dots));
    for (Point& dot : dots_) {
        // In the live world each step moves the level's own bodies as well, so 30 dots carry the
        // level 30 steps on in one call.
        world.step(shootingAccuracy);
        dot = world.pose(id).position;
    }
    world.remove(id);
}

void Slingshot::release(Scene& scene) {
    if (state_ != ShotState::pulled) {
        return;
    }
    const Shot& shot = shots_[next_];
    // This has to come before next_ goes up, as launchedBody() and bodyName() go by that index.
    scene.add(Piece{bodyName(next_), shot.clip, launchedBody()}.byEdge(), shot.layer);
    dots_.clear();
    ++next_;
    state_ = ShotState::queued;
    handOutTimer_.start();
}

BodyDef Slingshot::launchedBody() const {
    const Shot& shot = shots_[next_];
    return {.position = position_,
            .shape = {shot.shape, shot.clip.size()},
            .material = shot.material,
            .velocity = (shot.anchor - position_) / 4};
}

void Slingshot::frame() {
    if (handOutTimer_.tick()) {
        handOut();
    }
}

ShotState Slingshot::stateOf(std::size_t index) const {
    if (index == next_) {
        return state_;
    }
    return index < next_ ? ShotState::released : ShotState::queued;
}

const Shot* Slingshot::loaded() const {
    return state_ == ShotState::queued ? nullptr : &shots_[next_];
}

} // namespace stapelwerk
