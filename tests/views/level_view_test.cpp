/*
 * Plays the level screen with touches and counted frames, and checks what is drawn, stored, heard
 * and navigated to. Thirty frames make a second, so the length of a delay can be pinned from both
 * sides, with a check one frame before its end and another at it. The tests build fresh Apps, and
 * a record or setting that one needs is written into the store before the level is opened.
 */
#include "support/app.hpp"

#include <gmock/gmock.h>

namespace stapelwerk {
namespace {

/// Drops level 41's first ball into the depth.
void loseLevel41(App& app) {
    app.openLevel(41);
    app.tap({80, 470});
    // Stepping one frame at a time stops at the very frame of the loss, so callers can count their
    // delays from it. The loop has no limit and relies on this drop losing the level.
    while (app.game().phase() == Phase::playing) {
        app.frames(1);
    }
}

TEST(LevelView, AWinIsStoredAtOnceAndItsEndScreenStaysThreeSeconds) {
    App app;
    app.openLevel(1);
    app.win();
    // Time and points are read back from the store, so the screen is compared with what was saved
    // and not with fixed numbers.
    const std::string time = app.stored("PointsLvl1").text();
    EXPECT_THAT(app.texts(),
                testing::IsSupersetOf({"Time: " + time, "Record: " + time,
                                       "Points: " + app.stored("punkteFuerLevel1").text()}));
    EXPECT_TRUE(app.stored("Lvl1").equals(1));
    EXPECT_TRUE(app.showsPicture("pictures/recordwonbox1"));
    EXPECT_TRUE(app.areaOf("settings"));
    EXPECT_EQ(app.speaker.tune, "");
    EXPECT_THAT(app.speaker.jingles, testing::ElementsAre("win"));

    // 89 frames are one short of three seconds, and the 90th leaves for the level select.
    app.frames(89);
    EXPECT_EQ(app.screenName(), "level");
    app.frames(1);
    EXPECT_EQ(app.screenName(), "levels");
}

TEST(LevelView, ASlowerWinShowsTheOldRecordAndLeavingItNavigatesOnce) {
    App app;
    // The win takes longer than this record of one second, so the record must stay and the plain
    // box must appear.
    app.store.write("PointsLvl38", 1.0);
    app.store.write("sound", "aus");
    app.openLevel(38);
    app.win();
    EXPECT_TRUE(app.showsText("Record: 1"));
    EXPECT_TRUE(app.showsPicture("pictures/wonbox1"));
    EXPECT_FALSE(app.areaOf("settings"));
    EXPECT_THAT(app.speaker.jingles, testing::IsEmpty());

    // The first press leaves for the level select, the second for the home screen. The 120 frames
    // then outlast the 90 of an end screen, whose own departure must no longer happen.
    app.back();
    app.back();
    app.frames(120);
    EXPECT_EQ(app.screenName(), "home");
}

TEST(LevelView, ALossIsCountedWhenItsButtonsAppear) {
    for (const auto& [button, screen] : {std::pair{"retry", "level"}, {"menu", "levels"}}) {
        App app;
        loseLevel41(app);
        EXPECT_THAT(app.speaker.jingles, testing::ElementsAre("lose"));
        // Counted from the frame of the loss, 59 frames are too few for the buttons. The 200 that
        // follow go well past their arrival, and the loss must still be counted just once.
        app.frames(59);
        EXPECT_THAT(app.navigator().buttons(), testing::IsEmpty());
        EXPECT_EQ(app.stored("loser").number(), 0);
        app.frames(200);
        app.tapOn(button);
        EXPECT_EQ(app.stored("loser").number(), 1);
        // The tap that dropped the ball is the one touch; the tap on the button adds none.
        EXPECT_EQ(app.stored("toucher").number(), 1);
        EXPECT_EQ(app.screenName(), screen);
        // After "menu" there is no level, and the first half keeps game() from being asked. After
        // "retry" the slingshot must be fresh, with nothing released.
        EXPECT_TRUE(app.levelView() == nullptr || app.game().slingshot().releasedCount() == 0);
    }
}

TEST(LevelView, ALossThatWasLeftActsNoMore) {
    App app;
    loseLevel41(app);
    app.back();
    // A count still pending from the loss would have these 100 frames to show itself.
    app.frames(100);
    EXPECT_EQ(app.screenName(), "levels");
    EXPECT_EQ(app.stored("loser").number(), 0);
}

TEST(LevelView, InstructionsBlockThePullButNeitherTheClockNorTheDrag) {
    App app;
    app.openLevel(38);
    // The instructions are open, so the same tap that releases the shot further down leaves it
    // waiting here.
    app.tap({80, 470});
    EXPECT_EQ(app.game().slingshot().stateOf(0), ShotState::waiting);
    app.tapOn("close");
    app.tap({80, 470});
    EXPECT_EQ(app.game().slingshot().stateOf(0), ShotState::released);

    app.openLevel(1);
    app.frames(60);
    app.press({54, 760});
    app.glide({54, 740}, 2);
    EXPECT_TRUE(app.game().hand().isOverBody());
    // 60 frames and the 2 of the glide make 62, which is two whole seconds: the clock ran on
    // behind the instructions.
    EXPECT_EQ(app.game().seconds(), 2);
    app.release();
    app.tapOn("forward");
    EXPECT_TRUE(app.showsPicture("pictures/lvl1Instruction2"));
    app.tapOn("close");
    EXPECT_FALSE(app.showsPicture("pictures/lvl1Instruction2"));
}

TEST(LevelView, TheMagnifierFollowsAHeldPieceAndFreezesWhenTheFingerOutrunsIt) {
    App app;
    app.openLevel(2);
    app.frames(90);
    app.press({300, 750}); // On Wendel, who is static.
    app.frames(2);
    EXPECT_THAT(app.drawn<Lens>(), testing::IsEmpty());
    app.glide({110, 760}, 1);
    // The source is 192 wide and high, so its centre is (106, 786), 4 left of the finger and 26
    // below it.
    EXPECT_EQ(app.drawn<Lens>().at(0).source, (Rect{10, 690, 192, 192}));
    // More than 600 units in a single frame are too fast for the held piece to follow.
    app.glide({400, 200}, 1);
    EXPECT_TRUE(app.drawn<Lens>().at(0).isFrozen);
    app.release();
    EXPECT_THAT(app.drawn<Lens>(), testing::IsEmpty());
}

TEST(LevelView, WendelLooksAtThePointer) {
    App app;
    app.openLevel(2);
    app.move({stage.halfWidth, 100});
    app.frames(1);
    for (const Sprite& sprite : app.drawn<Sprite>()) {
        // Sprites other than eyes pass unchecked, so the last line has to prove that an eye was
        // drawn at all.
        EXPECT_TRUE(sprite.picture != "clips/eye" || sprite.angle == angleOf({0, -1}));
    }
    EXPECT_TRUE(app.showsPicture("clips/eye"));
}

TEST(LevelView, TheBombIconArmsDisarmsAndCountsTheBlast) {
    App app;
    app.openLevel(34);
    // Three taps arm, disarm and arm again, so the bomb is live for the taps below.
    for (const char* picture : {"pictures/bombactive", "pictures/bombe", "pictures/bombactive"}) {
        app.tapOn("bomb");
        EXPECT_TRUE(app.showsPicture(picture));
    }
    app.tap({200, 940}); // The banner is no part of the level,
    app.tap({480, 40});  // nor is a hint.
    app.tap({50, 420});
    EXPECT_TRUE(app.showsPicture("pictures/bomb0"));
    EXPECT_GT(app.drawn<Cutout>().size(), 3);
    EXPECT_EQ(app.stored("explosion").number(), 1);
}

TEST(LevelView, MovesAreMergedToOneAFrame) {
    const auto fallAfter = [](int moves) {
        App app;
        app.openLevel(39); // Each move that arrives advances its world.
        app.press({80, 470});
        while (moves-- > 0) {
            app.move({60, 480});
        }
        app.frames(1);
        return app.game().scene().pose(app.game().scene().actor("box2"));
    };
    // Five moves in one frame must give exactly the pose that one gives. The second check shows
    // that a move does change the pose, without which the first would prove nothing.
    EXPECT_EQ(fallAfter(5), fallAfter(1));
    EXPECT_NE(fallAfter(0), fallAfter(1));
}

TEST(LevelView, ALevelAtRestGivesTheSameDrawings) {
    App app({.drawEvery = 1000});
    app.openLevel(24); // Its hover boxes never sleep.
    app.frames(1500);
    const Drawings before = app.application.drawings();
    app.frames(1);
    EXPECT_EQ(app.application.drawings(), before);
}

} // namespace
} // namespace stapelwerk
