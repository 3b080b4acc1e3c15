#pragma once

#include "platform/sdl.hpp"

namespace stapelwerk {

/// Stretches the document's viewBox over `width` x `height` pixels. `name` is for error messages.
Surface rasteriseSvg(const std::string& svg, int width, int height, const std::string& name);

} // namespace stapelwerk
