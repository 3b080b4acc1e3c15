/*
 * Measures polygons, outlines posed shapes, cuts polygons along a line and thins out their
 * corners. Measuring and cutting share one walk over the edges, which closes the ring from the
 * last corner to the first. Signs rest on one winding: with y pointing down, corners that run
 * clockwise on the screen give a positive area, as those of the box outline do.
 */
#include "physics/polygon.hpp"

#include <algorithm>

namespace stapelwerk {
namespace {

void forEachEdge(const Polygon& polygon, auto visit) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        visit(polygon[i], polygon[(i + 1) % polygon.size()]);
    }
}

/// How far each corner stands out from the line between its neighbours.
std::vector<double> cornerHeights(const Polygon& polygon) {
    const std::size_t count = polygon.size();
    std::vector<double> heights;
    for (std::size_t i = 0; i < count; ++i) {
        const Point before = polygon[(i + count - 1) % count];
        const Point chord = polygon[(i + 1) % count] - before;
        // Twice the triangle's area over its base gives the height, negative where a corner dents
        // inwards. Neighbours that coincide leave no base to divide by.
        heights.push_back(chord == Point{} ? 0 : cross(polygon[i] - before, chord) / length(chord));
    }
    return heights;
}

} // namespace

double areaOf(const Polygon& polygon) {
    double area = 0;
    forEachEdge(polygon, [&](Point a, Point b) { area += cross(a, b) / 2; });
    return area;
}

Point centroidOf(const Polygon& polygon) {
    // Measured from a corner, so that a sliver far from the origin keeps its precision.
    const Point origin = polygon.front();
    Point sum;
    double weights = 0;
    forEachEdge(polygon, [&](Point a, Point b) {
        // Twice the signed area of the triangle origin, a, b. For (0, 0), (3, 0), (0, 3) only the
        // middle edge counts, with 9, and (27, 27) / (3 * 9) gives (1, 1).
        const double weight = cross(a - origin, b - origin);
        sum = sum + (a + b - origin * 2) * weight;
        weights += weight;
    });
    return origin + sum / (3 * weights);
}

bool contains(const Polygon& polygon, Point point) {
    bool inside = true;
    // Holds for convex polygons of positive area; a point on an edge is inside.
    forEachEdge(polygon, [&](Point a, Point b) { inside &= cross(b - a, point - a) >= 0; });
    return inside;
}

Polygon outlineOf(const Shape& shape, Pose pose) {
    const auto [w, h] = shape.size * 0.5;
    Polygon outline = shape.kind == ShapeKind::polygon
                          ? shape.corners
                          : Polygon{{-w, -h}, {w, -h}, {w, h}, {-w, h}};
    for (Point& corner : outline) {
        corner = pose.place(corner);
    }
    return outline;
}

Polygon rightOfLine(const Polygon& polygon, Point from, Point to) {
    Polygon part;
    forEachEdge(polygon, [&](Point a, Point b) {
        const double sideA = cross(to - from, a - from);
        const double sideB = cross(to - from, b - from);
        if (sideA >= 0) {
            part.push_back(a);
        }
        // A corner on the line has side 0 and was kept above, so it must not count as a crossing
        // too. Sides 6 and -2 cut the edge at 6 / 8 of its length.
        if (sideA * sideB < 0) {
            part.push_back(a + (b - a) * (sideA / (sideA - sideB)));
        }
    });
    return part;
}

Polygon simplified(Polygon polygon, std::size_t maxCorners) {
    constexpr double leastHeight = 0.2;
    while (polygon.size() > 3) {
        // Measured anew each round, since dropping a corner changes the heights of its neighbours.
        const std::vector<double> heights = cornerHeights(polygon);
        const auto flattest = std::ranges::min_element(heights);
        if (*flattest >= leastHeight && polygon.size() <= maxCorners) {
            break;
        }
        polygon.erase(polygon.begin() + (flattest - heights.begin()));
    }
    return polygon;
}

} // namespace stapelwerk
