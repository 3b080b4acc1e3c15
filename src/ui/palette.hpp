/*
 * Holds the shared colours of the screens and builds the text styles they hand to Sheet::text. The
 * three builders differ in what they switch on besides size and colour: a shadow, left alignment
 * or line wrapping. Fields they do not name keep the defaults of TextStyle.
 */
#pragma once

#include "platform/drawing.hpp"

namespace stapelwerk::palette {

inline constexpr Colour ink{0x1A1A1A};
inline constexpr Colour paper{0xFFF4DC};
inline constexpr Colour gold{0xFFC83D};
inline constexpr Colour darkGold{0x996600};
inline constexpr Colour wood{0xC98B4B};
inline constexpr Colour darkWood{0x5E3717};
inline constexpr Colour steel{0x8FA3B0};
inline constexpr Colour darkTeal{0x1B8278};
inline constexpr Colour night{0x141A24};

} // namespace stapelwerk::palette

namespace stapelwerk {

/// Lettering for dark and busy grounds.
constexpr TextStyle lightText(double size, Colour colour = palette::paper) {
    return {.size = size, .colour = colour, .hasShadow = true};
}

constexpr TextStyle leftText(double size, Colour colour) {
    return {.size = size, .colour = colour, .align = Align::left};
}

constexpr TextStyle paragraph(double size, Colour colour) {
    return {.size = size, .colour = colour, .wraps = true};
}

} // namespace stapelwerk
