/*
 * Runs small scenes step by step and checks where bodies end up under rails, ropes, fluids and
 * tethers. A step moves the whole world, so bodies in one scene advance together, and a position
 * has to be read before further steps are taken. On the stage x grows to the right and y
 * downwards.
 */
#include "physics/tether.hpp"

#include <gtest/gtest.h>

namespace stapelwerk {
namespace {

class Physics : public testing::Test {
protected:
    BodyId addBox(Point at, std::optional<Fluid> fluid = {}, double density = 1) {
        return world.add({.position = at,
                          .shape = {ShapeKind::box, {60, 60}},
                          .material = {.density = density},
                          .fluid = fluid});
    }

    Point after(int steps, BodyId body) {
        while (steps-- > 0) {
            world.step({6, 2});
        }
        return world.pose(body).position;
    }

    World world;
    BodyId ground = world.add({{0, 5000}, {ShapeKind::box, {100, 100}}, {}, true});
};

TEST_F(Physics, RailsCountLeftwardsAndUpwards) {
    struct Case {
        Axis axis;
        RailDef rail;
        Point end;
    };
    // One unit of a rail is 30 pixels: 2.5 leftwards ends at x -75, and turning the sign of the
    // last value sends the box 5 rightwards to 150. On the vertical axis -1 lets it drop to y 30.
    for (const auto& [axis, rail, end] :
         {Case{Axis::horizontal, {-5, 2.5, 1, 35}, {-75, 0}},
          Case{Axis::horizontal, {-5, 2.5, 1, -35}, {150, 0}},
          Case{Axis::horizontal, {-5, 2.5, 1, 0}, {0, 0}}, Case{Axis::vertical, {-1, 10}, {0, 30}},
          Case{Axis::vertical, {1, 22.5, 2, 25}, {0, -30}}, Case{Axis::vertical, {0, 0}, {0, 0}}}) {
        const BodyId box = addBox({0, 0});
        world.rail(box, ground, axis, rail);
        EXPECT_LT(length(after(300, box) - end), 1) << end.x << ' ' << end.y;
        world.remove(box);
    }
}

TEST_F(Physics, ARopeAlsoPushes) {
    const BodyId top = addBox({0, 4900});
    world.rope(top, ground);
    // A rope that only pulled would let the box fall towards the ground below it.
    EXPECT_NEAR(after(30, top).y, 4900, 0.5);
}

TEST_F(Physics, AFluidCarriesOnlyWhatIsBelowItsSurface) {
    const BodyId hovering = addBox({0, 300}, Fluid{100});
    const BodyId halfOut = addBox({200, 100}, Fluid{100});
    const BodyId plain = addBox({400, 300});

    // Half its weight is carried, so its first step is half that of a free fall.
    const double freeFall = after(1, plain).y - 300;
    // The single step taken for the free box has moved this one too.
    EXPECT_NEAR(world.pose(halfOut).position.y - 100, freeFall / 2, 0.01);

    EXPECT_NEAR(after(600, hovering).y, 300, 0.1);
    const double resting = world.pose(halfOut).position.y;
    // The box is 60 high and as dense as the fluid, so it comes to rest just covered, with its
    // centre near 100 + 30 = 130.
    EXPECT_GT(resting, 129);
    EXPECT_NEAR(after(60, halfOut).y, resting, 0.1);
}

TEST_F(Physics, AHeavyBodySinksAtTheSpeedThatDragAllows) {
    const BodyId lift = addBox({0, 300}, Fluid{100}, 1.5);
    // The first 90 steps let the speed settle, so the next 30 measure steady sinking.
    const double from = after(90, lift).y;
    EXPECT_NEAR(after(30, lift).y - from, 0.5 * 14 / 5 * pixelsInMeter, 0.5);
}

TEST_F(Physics, ATetherOutlivesItsBodyAndDoesNotMistakeTheNextForIt) {
    const BodyId first = addBox({0, 0});
    Tether tether(world, first, {0, 0}, 300);
    tether.aimAt({100, 0});
    EXPECT_NEAR(after(30, first).x, 100, 1);

    world.remove(first);
    // The new body may be given the place of the removed one, which must not be enough for the
    // tether to take hold of it.
    const BodyId second = addBox({0, 0});
    tether.aimAt({100, 0});
    EXPECT_FALSE(tether.isAttached());
    EXPECT_EQ(after(10, second).x, 0);
}

} // namespace
} // namespace stapelwerk
