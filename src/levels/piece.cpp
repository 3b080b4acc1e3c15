/*
 * Makes the pieces that levels are put together from. A maker such as box() fills in shape, size
 * and material, and a modifier such as byEdge() or fixed() returns a changed copy. Modifiers can
 * therefore be chained in one expression, the piece they are called on stays as it was, and a
 * result that is not used is lost.
 */
#include "levels/piece.hpp"

#include <utility>

namespace stapelwerk {
namespace {

// Cuts towards zero, so 303.33 becomes 303 and -200.5 becomes -200. polygon() does not come
// through here and keeps the fractions.
Point wholePixels(Point p) {
    return {std::trunc(p.x), std::trunc(p.y)};
}

Piece polygon(std::string name, Clip clip, Point origin, Polygon corners, Material material) {
    return {std::move(name),
            clip,
            {origin, {ShapeKind::polygon, clip.size(), std::move(corners)}, material}};
}

} // namespace

Piece Piece::byCentre() const {
    // Starting from pitOnly() puts a piece with a height test into the pit check as well. Of
    // byCentre() and byEdge(), the later call wins.
    Piece piece = pitOnly();
    piece.test = HeightTest::centre;
    return piece;
}

Piece Piece::byEdge() const {
    Piece piece = pitOnly();
    piece.test = HeightTest::edge;
    return piece;
}

Piece Piece::pitOnly() const {
    Piece piece = *this;
    piece.losesInPit = true;
    return piece;
}

Piece Piece::fixed() const {
    Piece piece = *this;
    piece.body.isStatic = true;
    return piece;
}

Piece Piece::withFriction(double friction) const {
    Piece piece = *this;
    piece.body.material.friction = friction;
    return piece;
}

Piece Piece::kicked(Point velocity) const {
    Piece piece = *this;
    piece.body.velocity = velocity;
    return piece;
}

Piece box(std::string name, Clip clip, Point centre) {
    return {std::move(name), clip, {wholePixels(centre), {ShapeKind::box, clip.size()}}};
}

Piece ball(std::string name, Clip clip, Point centre) {
    return {std::move(name),
            clip,
            {wholePixels(centre), {ShapeKind::circle, clip.size()}, {.friction = 0.4}}};
}

Piece bounceBall(std::string name, Point centre) {
    Piece piece = ball(std::move(name), clip::smallbounceball5, centre);
    // Replaces the whole material, so the friction that ball() had set must be given again.
    piece.body.material = {.density = 2, .friction = 0.4, .restitution = 1};
    return piece;
}

Piece triangle(std::string name, Point centre) {
    // Half of 70 by 56 is 35 by 28: the apex is at (0, -28) and the base corners are at (-35, 28)
    // and (35, 28).
    const auto [w, h] = clip::triangle3.size() * 0.5;
    return polygon(std::move(name), clip::triangle3, centre, {{0, -h}, {w, h}, {-w, h}},
                   {.friction = 0.4});
}

Piece parallelogram(std::string name) {
    Piece piece = polygon(std::move(name), clip::parallelo1, {210, 210},
                          {{-90, 0}, {-130, -90}, {90, 0}, {130, 90}}, {.friction = 0.5});
    // The slanted outline leaves two corners of its 260 by 180 rectangle empty, so the turned
    // rectangle can reach lower than the body does.
    piece.measuredByOutline = true;
    return piece;
}

Piece hoverBox(std::string name, Clip clip, Point centre) {
    Piece piece = box(std::move(name), clip, centre);
    piece.body.fluid = Fluid{.surface = 100};
    return piece;
}

Piece lift(std::string name, Clip clip, Point centre, double surface) {
    Piece piece = box(std::move(name), clip, centre);
    piece.body.material = {.density = 1.5, .friction = 0.1};
    piece.body.fluid = Fluid{surface};
    return piece;
}

Piece breakableBlock(std::string name, Point centre) {
    const auto [w, h] = clip::smallbox2_explosion.size() * 0.5;
    Piece piece =
        polygon(std::move(name), clip::smallbox2_explosion, centre,
                {{-w, -h}, {w, -h}, {w, h}, {-w, h}}, {.friction = 0.2, .restitution = 0.5});
    piece.breakable = true;
    // fixed() copies the piece, so the flag has to be set before this.
    return piece.fixed();
}

Piece goldenBox(double x) {
    // With goalLine at 743 the box reaches from 691 to 795, just down to floorTop.
    return box(goldenBoxName, clip::smallbox4Gold, {x, goalLine}).fixed();
}

} // namespace stapelwerk
