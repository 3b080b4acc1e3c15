#pragma once

#include "platform/drawing.hpp"

#include <string_view>

namespace stapelwerk {

inline constexpr unsigned longestPhotoSide = 1024;

/// The middle square of a PNG or JPEG file from outside; null for anything else or anything larger.
std::shared_ptr<const Bitmap> decodePhoto(std::string_view file);

} // namespace stapelwerk
