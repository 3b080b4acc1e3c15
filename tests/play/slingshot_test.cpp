/*
 * Checks how slingshot shots are pulled, fly, are handed out and are judged. A shot goes from
 * queued to waiting to pulled, and a release lets it fly; the tests step frames in between and
 * read the state from the game's slingshot. Times count 30 frames to the second, so two seconds
 * are 60 frames and four are 120.
 */
#include "support/running_level.hpp"

#include <gmock/gmock.h>

namespace stapelwerk {
namespace {

/// Cubes that drop straight onto Wendel.
Level cubesOverWendel(std::size_t count) {
    return shootLevel({})
        .add(goldenBox(200))
        .slingshot({count, Shot{.clip = clip::smallbox2_shoot, .anchor = {200, 560}}});
}

TEST(Slingshot, KeepsThePointerBeyondTheClampAndFliesAlongItsDots) {
    for (const int number : {40, 41, 43, 47}) {
        SCOPED_TRACE(number);
        RunningLevel run(number);
        // A reference, so it shows the state after each press, move and release below.
        const Slingshot& slingshot = run.game.slingshot();
        const Point anchor = slingshot.loaded()->anchor;
        run.game.press(anchor);
        // This pull is 500 long; the shot stops at a length of 100 in the same direction, which is
        // {-60, -80}.
        run.game.move(anchor + Point{-300, -400});
        EXPECT_LT(length(slingshot.position() - anchor - Point{-60, -80}), 1e-9);

        run.game.move(anchor + Point{-20, 45});
        // Copied before the release, which empties the slingshot's dots.
        const std::vector<Point> dots = slingshot.dots();
        ASSERT_EQ(dots.size(), 10);
        run.game.release();
        EXPECT_TRUE(slingshot.dots().empty());
        // One dot stands for one frame of flight: after the third frame the cube must lie on the
        // third dot.
        for (const Point dot : dots) {
            run.frames(1);
            EXPECT_LT(length(run.placeOf(Slingshot::bodyName(0)) - dot), 0.01);
        }
    }
}

TEST(Slingshot, OnlyTheEarlyLevelsPreviewAdvancesTheWorld) {
    for (const auto& [number, piece, falls] : {std::tuple{38, "box2", true}, {52, "box7", false}}) {
        RunningLevel run(number);
        // No frame is stepped in this test, so a piece that has moved was moved by the preview.
        const Point start = run.placeOf(piece);
        run.game.press(run.game.slingshot().position());
        run.game.move({60, 480});
        EXPECT_EQ(run.placeOf(piece) != start, falls);
    }
}

TEST(Slingshot, HandsOutAfterTwoSecondsAndWinsFourAfterTheLast) {
    RunningLevel run(cubesOverWendel(2));
    run.shoot({});
    run.frames(59);
    EXPECT_EQ(run.game.slingshot().stateOf(1), ShotState::queued);
    run.frames(1);
    EXPECT_EQ(run.game.slingshot().stateOf(1), ShotState::waiting);
    run.frames(200);
    // The lamp shows a failure while the second shot is still waiting, yet that shot can win the
    // level.
    EXPECT_EQ(run.game.lamp(), Lamp::levelFail);

    run.shoot({});
    run.frames(120);
    EXPECT_EQ(run.game.lamp(), Lamp::timerRunning);
    run.frames(1);
    EXPECT_EQ(run.game.phase(), Phase::won);
}

TEST(Slingshot, AFingerPutsOffTheLossAndALostLevelTakesNoShot) {
    RunningLevel run(cubesOverWendel(2));
    run.shoot({-40, 0});
    // Far from the slingshot, this finger pulls no shot but holds back the verdict until it is
    // lifted.
    run.game.press({20, 100});
    run.frames(70);
    EXPECT_EQ(run.game.phase(), Phase::playing);
    run.game.release();
    run.frames(1);
    ASSERT_EQ(run.game.phase(), Phase::lost);

    const Point whenLost = run.placeOf(Slingshot::bodyName(0));
    run.shoot({});
    run.frames(300);
    // The physics runs on after the loss: the first cube keeps falling, while the second is not
    // released.
    EXPECT_GT(run.placeOf(Slingshot::bodyName(0)).y, whenLost.y + 100);
    EXPECT_EQ(run.game.slingshot().releasedCount(), 1);
    EXPECT_THAT(run.game.takeEvents(), testing::ElementsAre(Event::lost, Event::lossShown));
}

TEST(Slingshot, LooseBoxesCountBeforeTheFirstShotOnlyWhereTheLevelSaysSo) {
    const Level level = cubesOverWendel(1).add(box("box1", clip::smallbox2, {400, 700}).byEdge());
    RunningLevel patient(level);
    // Works on a copy, so the two runs differ in this one setting.
    RunningLevel strict(Level(level).watchFromStart());
    patient.frames(30);
    strict.frames(30);
    EXPECT_EQ(patient.game.phase(), Phase::playing);
    EXPECT_EQ(strict.game.phase(), Phase::lost);
}

TEST(Slingshot, OnePressCanPullAndDrag) {
    // The box hovers 10 left of and 10 above the anchor, so one press reaches both it and the
    // loaded shot.
    Level level = cubesOverWendel(1).add(hoverBox("box1", clip::flybox, {190, 550}));
    level.grip = Grip::drag;
    RunningLevel run(level);
    run.grab("box1");
    run.glide({400, 300}, 20);
    EXPECT_EQ(run.game.slingshot().stateOf(0), ShotState::pulled);
    EXPECT_GT(run.placeOf("box1").x, 350);
}

TEST(Slingshot, Level39sGoldenPieceBalancesOnItsApex) {
    RunningLevel run(39);
    // Thirty seconds of simulation, so that a slow tilt would show.
    run.frames(900);
    EXPECT_LT(length(run.placeOf("box2") - Point{310, 247}), 1);
}

} // namespace
} // namespace stapelwerk
