/*
 * Ties a body to the finger by one or two tethers, aimed anew each frame until letGo() or until
 * the strong one comes off.
 */
#include "play/hand.hpp"

namespace stapelwerk {

void Hand::hold(World& world, Point pointer) {
    if (grip_ == Grip::none) {
        return;
    }
    // Letting go clears isOverBody_, so it comes before the lookup that sets it; the freed hand
    // may grab again in this same frame.
    if (strong_ && !strong_->isAttached()) {
        letGo();
    }
    const Point at = pointer + grabOffset;
    const std::optional<BodyId> body = world.dynamicBodyAt(at);
    isOverBody_ = body.has_value();
    if (body && !strong_) {
        grab(world, *body, pointer);
    }
    // This runs in the frame of the grab too: a body gripped 3000 below the finger is at once
    // aimed at the finger, which drives it up.
    if (strong_) {
        strong_->aimAt(at);
    }
    if (weak_) {
        weak_->aimAt(at + Point{300, 300});
    }
}

void Hand::grab(World& world, BodyId body, Point pointer) {
    constexpr double strongForce = 300;
    constexpr double weakForce = 40;

    const Point at = pointer + grabOffset;
    if (grip_ == Grip::fling) {
        // Held by a point far below it, the body shoots up and towards the middle.
        const double outwards = pointer.x < stage.halfWidth ? -300 : 300;
        strong_.emplace(world, body, at + Point{outwards, 3000}, strongForce);
    } else {
        strong_.emplace(world, body, at, strongForce);
        weak_.emplace(world, body, at + Point{0, 6}, weakForce);
    }
}

void Hand::letGo() {
    strong_.reset();
    weak_.reset();
    isOverBody_ = false;
}

} // namespace stapelwerk
