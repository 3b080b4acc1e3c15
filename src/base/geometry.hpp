#pragma once

#include <cmath>

namespace stapelwerk {

/// A place or an offset; y points down.
struct Point {
    double x = 0;
    double y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
    friend constexpr Point operator/(Point a, double k) { return {a.x / k, a.y / k}; }
};

/// Positive when `b` points to the right of `a`, as seen on the screen.
constexpr double cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

inline double length(Point p) {
    return std::hypot(p.x, p.y);
}

/// Radians, clockwise on the screen, 0 pointing right.
inline double angleOf(Point p) {
    return std::atan2(p.y, p.x);
}

inline Point rotated(Point p, double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

struct Size {
    double width = 0;
    double height = 0;

    friend constexpr bool operator==(Size, Size) = default;
    friend constexpr Size operator*(Size s, double k) { return {s.width * k, s.height * k}; }
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;

    static constexpr Rect at(Point corner, Size size) {
        return {corner.x, corner.y, size.width, size.height};
    }
    static constexpr Rect around(Point centre, Size size) {
        return at(centre - Point{size.width, size.height} / 2, size);
    }

    constexpr Point corner() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr Rect moved(Point by) const { return at(corner() + by, size()); }
    constexpr Rect shrunk(double by) const {
        return {x + by, y + by, width - 2 * by, height - 2 * by};
    }
    constexpr bool contains(Point p) const {
        return p.x >= x && p.x < right() && p.y >= y && p.y < bottom();
    }
};

/// Where something stands and how it is turned (radians).
struct Pose {
    Point position{};
    double angle = 0;

    friend constexpr bool operator==(Pose, Pose) = default;

    /// Takes a point from the thing's own frame into the frame it stands in.
    Point place(Point local) const { return position + rotated(local, angle); }
};

} // namespace stapelwerk
