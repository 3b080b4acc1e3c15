/*
 * Checks the goal, the score, the hand, the physics and the pit of stacking levels. The goal
 * measure and the score are called directly with plain values; the other tests run a level for a
 * number of frames, mostly with a finger involved, and then look at its phase, lamp, events or
 * places. The y axis points down, so a piece is too low when it reaches below goalLine. A second
 * is 30 frames.
 */
#include "play/goal.hpp"
#include "play/score.hpp"
#include "support/running_level.hpp"

#include <gmock/gmock.h>

#include <numbers>

namespace stapelwerk {
namespace {

Level boxOnWendel() {
    return dragLevel({}).add(goldenBox(270)).add(box("box1", clip::smallbox2, {270, 660}).byEdge());
}

TEST(Goal, MeasuresEachPieceByItsOwnTest) {
    constexpr double quarter = std::numbers::pi / 2;
    const Piece plank = box("", clip::box4langgold, {});
    struct Case {
        Piece piece;
        double angle;
        double reach;
    };
    // The reach is how far a piece extends below its centre. By its edge the plank reaches 12
    // lying flat and 84 standing upright, but by its centre 0. A ball is measured like a square:
    // turned by 45 degrees it reaches 20 times the root of 2, not 20.
    for (const auto& [piece, angle, reach] :
         {Case{plank.byCentre(), quarter, 0}, Case{plank.byEdge(), 0, 12},
          Case{plank.byEdge(), quarter, 84},
          Case{ball("", clip::smallcircle5, {}).byEdge(), quarter / 2, 20 * std::numbers::sqrt2},
          Case{parallelogram("").byEdge(), -std::atan2(90, 220), 34.08}}) {
        // With a reach of 12, a centre 12.1 above the line passes and one 11.9 above it fails.
        EXPECT_FALSE(isTooLow(piece, {{0, goalLine - reach - 0.1}, angle})) << reach;
        EXPECT_TRUE(isTooLow(piece, {{0, goalLine - reach + 0.1}, angle})) << reach;
    }
    // Touching the line exactly is still high enough.
    EXPECT_FALSE(isTooLow(plank.byEdge(), {{0, goalLine - 12}}));
    EXPECT_FALSE(isTooLow(plank.pitOnly(), {{0, 900}}));
}

TEST(Goal, MustHoldForTwoSecondsWithoutAFinger) {
    RunningLevel run(boxOnWendel());
    EXPECT_EQ(run.game.lamp(), Lamp::dark);
    run.frames(59);
    // The finger comes down when 59 frames are gone. The count starts afresh at its release, so 60
    // more frames are not enough and the 61st wins.
    run.game.press({20, 200});
    run.frames(100);
    EXPECT_EQ(run.game.lamp(), Lamp::timerRunning);
    run.game.release();
    run.frames(60);
    EXPECT_EQ(run.game.phase(), Phase::playing);
    run.frames(1);
    EXPECT_EQ(run.game.lamp(), Lamp::levelSuccess);

    run.frames(100);
    // The win came after 59 + 100 + 60 + 1 = 220 frames, which are 7 whole seconds. The 100 frames
    // since then would make it 10, so the clock must have stopped.
    EXPECT_EQ(run.game.seconds(), 7);
    EXPECT_THAT(run.game.takeEvents(), testing::ElementsAre(Event::won));
}

TEST(Score, StarsNeedMoreThanTheirThresholdAndLevel40AsksMoreWithoutARecord) {
    const Scoring scoring = describeLevel(40).scoring;
    EXPECT_EQ(starsFor(scoring, 2100, true), 0);
    // The same 2550 points are worth 2 stars or none, depending on the last argument.
    EXPECT_EQ(starsFor(scoring, 2550, true), 2);
    EXPECT_EQ(starsFor(scoring, 2550, false), 0);
    EXPECT_EQ(starsFor(scoring, 3001, false), 3);

    // 2005 divided by 10 is 200.5, which counts as 201, and chance adds up to 100 more. The set is
    // sorted, so its two ends are the least and the greatest of the 5000 draws.
    Random random(1);
    std::set<int> points;
    for (int i = 0; i < 5000; ++i) {
        points.insert(pointsFor({.points = 2005}, 10, random));
    }
    EXPECT_EQ(*points.begin(), 201);
    EXPECT_EQ(*points.rbegin(), 301);
}

TEST(Hand, GrabsUpAndLeftOfTheFingerAlsoWhenSlidOntoAPiece) {
    RunningLevel run(boxOnWendel());
    run.game.press({245, 660}); // Just inside the box's left edge.
    run.frames(1);
    // The hand reaches for a point up and left of the finger, and here that point lies outside the
    // box.
    EXPECT_FALSE(run.game.hand().isOverBody());

    // glide starts from run.pointer, which a plain press does not set.
    run.pointer = {305, 670}; // Just outside its right edge.
    run.game.move(run.pointer);
    run.frames(1);
    run.glide({305, 300}, 10);
    run.frames(30);
    EXPECT_LT(length(run.placeOf("box1") - Point{295, 290}), 30);

    run.game.release();
    run.frames(60);
    EXPECT_GT(run.placeOf("box1").y, 640);
}

TEST(Hand, FlingsUpwardsAndTowardsTheMiddleWhichCountsAsRight) {
    for (const auto& [x, direction] : {std::pair{259, 1}, {260, -1}, {400, -1}}) {
        const Point start{static_cast<double>(x), 400};
        RunningLevel run(dragLevel({}).add(box("box1", clip::smallbox_click, start)).flinging());
        run.grab("box1");
        run.frames(2);
        EXPECT_LT(run.placeOf("box1").y, 370);
        // Multiplying by direction lets one comparison serve both sides: a box at 259 must go
        // right, one at 260 left.
        EXPECT_GT((run.placeOf("box1").x - x) * direction, 0) << x;
    }
}

TEST(Scene, BallsMadeOnOneSpotComeApart) {
    RunningLevel run(4);
    run.frames(90);
    EXPECT_GT(length(run.placeOf("box4") - run.placeOf("box7")), 38);
    EXPECT_GT(length(run.placeOf("box5") - run.placeOf("box6")), 38);
}

TEST(Scene, YokedBoxesStayAtOneHeight) {
    RunningLevel run(15);
    for (int frame = 0; frame < 150; ++frame) {
        if (frame == 60) {
            run.grab("box9");
            // A single jump of 250 upwards, without a glide, so the yoke is pulled suddenly.
            run.game.move(run.pointer - Point{0, 250});
        }
        run.frames(1);
        ASSERT_NEAR(run.placeOf("box9").y, run.placeOf("box11").y, 2) << frame;
    }
    // Shows that box11 was really lifted, since two boxes left standing would pass the check in
    // the loop too.
    EXPECT_LT(run.placeOf("box11").y, 500);
}

TEST(Scene, NothingIsThrownOverOrSqueezedThroughAWall) {
    // rocket is kicked up and sideways above the open top, and stuck starts with its centre left
    // of x 0. Both must end up low down between the walls.
    Piece rocket = box("rocket", clip::smallbox2, {400, -600}).kicked({8, -59});
    RunningLevel run(dragLevel({}).openTop().add(rocket).add(
        box("stuck", clip::smallbox2, {-45, 700}).byEdge()));
    run.frames(400);
    for (const char* piece : {"rocket", "stuck"}) {
        EXPECT_TRUE((Rect{0, 600, 510, 200}).contains(run.placeOf(piece))) << piece;
    }
}

TEST(Pit, IsCheckedUnderAFingerOnlyWhereTheLevelSaysSo) {
    const Level level = pitLevel({}).add(box("box1", clip::smallbox2, {400, 700}).pitOnly());
    RunningLevel strict(Level(level).pitUnderFinger());
    RunningLevel lenient(level);
    for (RunningLevel* run : {&strict, &lenient}) {
        run->game.press({20, 200});
        run->frames(45);
    }
    EXPECT_EQ(strict.game.phase(), Phase::lost);
    EXPECT_EQ(lenient.game.phase(), Phase::playing);

    lenient.game.release();
    lenient.frames(1);
    const Point whenLost = lenient.placeOf("box1");
    lenient.frames(200);
    // A lost pit level stands still, unlike a lost slingshot level, whose cubes fall on.
    EXPECT_EQ(lenient.placeOf("box1"), whenLost);
    EXPECT_THAT(lenient.game.takeEvents(), testing::ElementsAre(Event::lost, Event::lossShown));
}

} // namespace
} // namespace stapelwerk
