#pragma once

#include "physics/definitions.hpp"

#include <box2d/b2_math.h>

// Between the game's pixels and Box2D's metres. For this folder only.
namespace stapelwerk {

inline b2Vec2 toVector(Point p) {
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

inline b2Vec2 toMetres(Point pixels) {
    return toVector(pixels / pixelsInMeter);
}

inline Point toPixels(b2Vec2 metres) {
    return Point{metres.x, metres.y} * pixelsInMeter;
}

} // namespace stapelwerk
