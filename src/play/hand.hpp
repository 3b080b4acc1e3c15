#pragma once

#include "levels/level.hpp"
#include "physics/tether.hpp"

#include <optional>

namespace stapelwerk {

/// What is grabbed lies up and left of the pointer, where the finger does not hide it.
inline constexpr Point grabOffset{-10, -10};

/// Holds a body for the finger: dragging it, or flinging it upwards.
class Hand {
public:
    explicit Hand(Grip grip) : grip_(grip) {}

    /// One frame with the finger down at `pointer` (level pixels). An empty hand takes the first
    /// dynamic body that comes under it, and keeps that one.
    void hold(World& world, Point pointer);
    void letGo();

    /// Whether a body that could be held lay under the finger in the last frame.
    bool isOverBody() const { return isOverBody_; }

private:
    void grab(World& world, BodyId body, Point pointer);

    Grip grip_;
    std::optional<Tether> strong_;
    std::optional<Tether> weak_; ///< Tugs down and to the right, which tilts what is held.
    bool isOverBody_ = false;
};

} // namespace stapelwerk
