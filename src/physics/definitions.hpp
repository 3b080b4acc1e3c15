#pragma once

#include "base/geometry.hpp"

#include <optional>
#include <vector>

// Plain descriptions of what a world can hold. Lengths are pixels unless they say otherwise.
namespace stapelwerk {

inline constexpr double pixelsInMeter = 30;

/// Convex, clockwise on the screen.
using Polygon = std::vector<Point>;

enum class ShapeKind { box, circle, polygon };

struct Shape {
    ShapeKind kind = ShapeKind::box;
    Size size{};       ///< Of the unturned shape.
    Polygon corners{}; ///< Around the body's origin; only a polygon has them.
};

struct Material {
    double density = 1; ///< kg/m²
    double friction = 0.3;
    double restitution = 0;
    double damping = 0; ///< Air resistance, 1/s.
};

/// A fluid of density 1 that only one body feels.
struct Fluid {
    double surface = 0; ///< The fluid lies below this y.
};

struct BodyDef {
    Point position{};
    Shape shape{};
    Material material{};
    bool isStatic = false;
    Point velocity{}; ///< m/s
    std::optional<Fluid> fluid{};
};

enum class Axis { horizontal, vertical };

/// Travel and speed count leftwards on a horizontal rail and upwards on a vertical one.
struct RailDef {
    double lower = 0; ///< m from the start
    double upper = 0; ///< m from the start
    double force = 0; ///< The most that the motor pushes or brakes, N.
    double speed = 0; ///< What the motor aims at, m/s.
};

} // namespace stapelwerk
