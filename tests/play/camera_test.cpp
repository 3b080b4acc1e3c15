/*
 * Checks where the camera offset of a running level goes while pieces are held, moved or kicked.
 * Adding the offset to a world position gives the place on the screen, so box8 at y -270 under an
 * offset of 660 shows at 390. The tests step a level, act on a piece and compare the offset after
 * a fixed number of frames.
 */
#include "support/running_level.hpp"

#include <gtest/gtest.h>

namespace stapelwerk {
namespace {

TEST(Camera, AStillFingerKeepsTheLiftTravellingUpToTheShelf) {
    RunningLevel run(28);
    run.frames(400);
    EXPECT_EQ(run.game.camera(), (Point{0, -15}));
    run.grab("box8");
    run.glide({60, 380}, 20);
    // No further move is sent here; the finger merely stays down.
    run.frames(120);
    EXPECT_NEAR(run.placeOf("box8").y, -270, 2);
    EXPECT_EQ(run.game.camera(), (Point{0, 660}));
}

TEST(Camera, AHeldRailBoxScrollsTheViewToItsEnd) {
    RunningLevel run(56);
    run.frames(100);
    EXPECT_NEAR(run.game.camera().x, 0, 1);
    run.grab("box8");
    run.glide(run.pointer + Point{20, 0}, 2);
    run.frames(90);
    EXPECT_EQ(run.game.camera(), (Point{-365, 0}));
}

TEST(Camera, Level60FollowsTheLiftWhileItIsHeldAndThenFindsTheRailBox) {
    RunningLevel run(60);
    run.frames(100);
    run.grab("box8");
    run.glide({500, run.pointer.y}, 6);
    run.frames(60);
    run.game.release();
    run.frames(40);

    run.grab("box17");
    run.glide({run.pointer.x, 300}, 10);
    run.frames(60);
    // Looks after each frame, since a view that dipped away and came back would pass a check at
    // the end.
    for (int frame = 0; frame < 60; ++frame) {
        run.frames(1);
        ASSERT_GT(run.game.camera().y, 450) << frame;
    }
    run.game.release();
    run.frames(200);
    EXPECT_TRUE(stage.aboveBanner().contains(run.placeOf("box8") + run.game.camera()));
}

TEST(Camera, ReturnsToTheRailBoxWhenALiftFarAwayHasComeToRest) {
    RunningLevel run(dragLevel({})
                         .add(box("rail", clip::smallbox2, {100, 764}).byEdge())
                         .add(box("lift", clip::smallbox2, {780, 100}).kicked({0, -5}))
                         .wideWorld("rail")
                         .followUpwards("lift"));
    // The view stays put for 50 frames, jumps by 365 towards the lift on the 51st and is back 100
    // frames later.
    run.frames(50);
    EXPECT_EQ(run.game.camera().x, 0);
    run.frames(1);
    EXPECT_EQ(run.game.camera().x, -365);
    run.frames(100);
    EXPECT_EQ(run.game.camera(), Point{});
}

} // namespace
} // namespace stapelwerk
