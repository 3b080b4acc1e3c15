#pragma once

#include "base/geometry.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

// A frame is a list of these, bottom to top, in stage pixels. They can be compared, so that a
// frame that equals the last one need not be drawn.
namespace stapelwerk {

struct Colour {
    std::uint32_t rgb = 0xFFFFFF;
    double alpha = 1;

    friend constexpr bool operator==(Colour, Colour) = default;
};

/// The picture assets/<picture>.svg, stretched over `area` and turned about its centre.
struct Sprite {
    std::string picture;
    Rect area;
    double angle = 0;
    Colour tint{};
    int columns = 1; ///< Copies side by side, without a seam.
    int rows = 1;

    bool operator==(const Sprite&) const = default;
};

/// The polygon `corners` cut out of a picture of `size` that is centred on the origin.
struct Cutout {
    std::string picture;
    Size size;
    std::vector<Point> corners;
    Pose pose;

    bool operator==(const Cutout&) const = default;
};

enum class Align { left, centre };

struct TextStyle {
    double size = 24;
    Colour colour{};
    Align align = Align::centre;
    /// Breaks into lines, inside a word if need be, that are set smaller if the area is too low
    /// for them. Otherwise what is too long ends in an ellipsis.
    bool wraps = false;
    bool hasShadow = false;

    bool operator==(const TextStyle&) const = default;
};

/// Centred vertically in `area`.
struct Text {
    std::string text;
    Rect area;
    TextStyle style;

    bool operator==(const Text&) const = default;
};

struct Panel {
    Rect area;
    Colour colour;
    double radius = 0;

    bool operator==(const Panel&) const = default;
};

/// With round ends.
struct Line {
    Point from;
    Point to;
    double width = 1;
    Colour colour;

    bool operator==(const Line&) const = default;
};

/// Square ARGB pixels.
struct Bitmap {
    static constexpr int side = 100;
    std::vector<std::uint32_t> pixels;
};

struct Photo {
    std::shared_ptr<const Bitmap> bitmap;
    Rect area;

    bool operator==(const Photo&) const = default;
};

/// Shows in `area` what the drawings before it show in `source`; frozen, what it showed last.
struct Lens {
    Rect source;
    Rect area;
    bool isFrozen = false;

    bool operator==(const Lens&) const = default;
};

/// Moves the stage, and with it all drawings that follow, by `offset`.
struct Shift {
    Point offset;

    bool operator==(const Shift&) const = default;
};

/// The drawings that follow are seen only inside `area`.
struct Crop {
    Rect area;

    bool operator==(const Crop&) const = default;
};

using Drawing = std::variant<Sprite, Cutout, Text, Panel, Line, Photo, Lens, Shift, Crop>;
using Drawings = std::vector<Drawing>;

} // namespace stapelwerk
