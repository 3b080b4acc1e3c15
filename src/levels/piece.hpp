#pragma once

#include "base/stage.hpp"
#include "levels/clips.hpp"
#include "physics/definitions.hpp"

#include <optional>
#include <string>

namespace stapelwerk {

/// Which point of a piece must not lie below the golden box's centre.
enum class HeightTest { none, centre, edge };

/// A body of a level, its picture, and what the rules ask of it.
struct Piece {
    std::string name{};
    std::optional<Clip> clip{};
    BodyDef body{};
    HeightTest test = HeightTest::none;
    bool losesInPit = false;
    bool breakable = false;
    /// The lower edge is the outline's, not that of the turned picture's rectangle.
    bool measuredByOutline = false;

    /// Lists the piece in the level's goal or stage check, and in its pit check if it has one.
    Piece byCentre() const;
    Piece byEdge() const;
    /// Lists the piece in the pit check alone.
    Piece pitOnly() const;

    /// Makes the body static.
    Piece fixed() const;
    Piece withFriction(double friction) const;
    /// Sets the velocity at the start, m/s.
    Piece kicked(Point velocity) const;
};

// Boxes and balls stand on whole pixels: the fractions of `centre` are dropped.
Piece box(std::string name, Clip clip, Point centre);
Piece ball(std::string name, Clip clip, Point centre);
/// Twice as dense as a ball, and fully elastic.
Piece bounceBall(std::string name, Point centre);
/// Apex up; `centre` is that of its bounding rectangle.
Piece triangle(std::string name, Point centre);
/// Always starts at (210, 210).
Piece parallelogram(std::string name);
/// Weightless below y 100.
Piece hoverBox(std::string name, Clip clip, Point centre);
/// A heavy, slippery platform that sinks slowly through a fluid lying below y `surface`.
Piece lift(std::string name, Clip clip, Point centre, double surface);
/// A static block that the bomb can cut.
Piece breakableBlock(std::string name, Point centre);

inline constexpr const char* goldenBoxName = "box10";
/// The height of the golden box's centre, against which everything is measured.
inline constexpr double goalLine = stage.floorTop - clip::smallbox4Gold.height / 2;
/// Wendel, static, standing on the floor or the pedestal.
Piece goldenBox(double x);

} // namespace stapelwerk
