#pragma once

#include "physics/definitions.hpp"

class b2Body;

namespace stapelwerk {

/// Applies the fluid's lift and drag for the coming step to the part of `body` below its surface.
void applyBuoyancy(b2Body& body, const Shape& shape, Fluid fluid);

} // namespace stapelwerk
