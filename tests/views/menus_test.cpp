/*
 * Taps through the home, level select, settings, trophy and share screens and checks what they
 * store, play and open. Progress is written straight into the store before the screen that shows
 * it is entered. Buttons are found by name through areaOf, which gives nothing for an absent one,
 * and this is how the tests see that a pop-up has closed or a tile is locked.
 */
#include "support/app.hpp"

#include <gmock/gmock.h>

namespace stapelwerk {
namespace {

TEST(Home, WritesTheFirstSettingsAndLoadsForASecond) {
    App app;
    EXPECT_TRUE(app.stored("active").is("yes"));
    EXPECT_TRUE(app.stored("sound").is("an"));
    app.tapOn("play");
    // Loading takes 30 frames, one second. The button is already gone during it, so a second tap
    // would find nothing to start.
    app.frames(29);
    EXPECT_FALSE(app.areaOf("play"));
    EXPECT_EQ(app.screenName(), "home");
    app.frames(1);
    EXPECT_EQ(app.screenName(), "levels");
}

TEST(Home, AButtonShowsThatItIsPressedAndActsOnlyOnAReleaseOverIt) {
    App app;
    const Drawings atRest = app.application.drawings();
    app.press(app.areaOf("brand")->centre());
    EXPECT_NE(app.application.drawings(), atRest);
    // The finger goes down on one button and up on another, and neither may act. Equal drawings
    // show both that the pressed look is gone and that no other screen has come.
    app.move(app.areaOf("trophies")->centre());
    app.release();
    EXPECT_EQ(app.application.drawings(), atRest);

    app.tapOn("brand");
    // Exactly one address is expected, so the abandoned press above must have opened none.
    EXPECT_THAT(app.openedAddresses, testing::ElementsAre(buildSettings().brandPage));
}

TEST(Navigation, TheBackKeyLeadsOutScreenByScreen) {
    App app;
    app.goToLevelSelect();
    app.tapOn("tile1");
    EXPECT_EQ(app.speaker.tune, "level");
    // Each step back is paired with the screen it reaches and the tune there: the level select
    // with the menu tune, then home and the exit, both silent.
    for (const auto& [screen, tune] : {std::pair{"levels", "menu"}, {"home", ""}, {"exited", ""}}) {
        app.back();
        app.frames(3);
        EXPECT_EQ(app.screenName(), screen);
        EXPECT_EQ(app.speaker.tune, tune);
    }
}

TEST(Navigation, TheBackgroundLeavesASilentHomeScreenThatWorks) {
    // One round goes to the background from within a level, the other from the level select with
    // its settings open.
    for (const char* button : {"tile1", "settings"}) {
        App app;
        app.goToLevelSelect();
        app.tapOn(button);
        app.send(Input::Kind::background);
        app.frames(10);
        EXPECT_EQ(app.screenName(), "home");
        EXPECT_EQ(app.speaker.tune, "");
        // Entering the level select once more proves that the home screen still reacts.
        app.goToLevelSelect();
        EXPECT_EQ(app.screenName(), "levels");
    }
}

TEST(LevelSelect, ShowsProgressAndOpensOnlyReachedTiles) {
    App app;
    // A won level 10 opens tile 11 and leaves tile 12 locked.
    app.store.write("Lvl10", 1.0);
    // Star counts of 2, stored as text, and of 4 go in, yet just two star sprites are expected in
    // all, and not six.
    app.store.write("punktelvl7", "2");
    app.store.write("punktelvl8", 4.0);
    app.store.write("punkteFuerLevel7", 1234.0);
    app.goToLevelSelect();
    EXPECT_TRUE(app.showsText("1234"));
    EXPECT_EQ(std::ranges::count(app.drawn<Sprite>(), "pictures/tileStar", &Sprite::picture), 2);
    for (const Control& button : app.navigator().buttons()) {
        EXPECT_GE(std::min(button.area.width, button.area.height), leastTouchSize) << button.name;
    }

    const Point overTile11 = app.areaOf("tile11")->centre();
    // A locked tile has no area to ask for, so its centre is found by going one more tile's step
    // beyond tile 11. This needs tiles 10, 11 and 12 to stand evenly in one line.
    const Point overTile12 = overTile11 + (overTile11 - app.areaOf("tile10")->centre());
    EXPECT_FALSE(app.areaOf("tile12")) << "a locked tile is no control";
    app.move(overTile12);
    EXPECT_FALSE(app.application.wantsHandCursor());
    app.move(overTile11);
    EXPECT_TRUE(app.application.wantsHandCursor());

    app.tapOn("settings");
    app.tap(overTile12);
    EXPECT_FALSE(app.areaOf("sound")) << "a tap on a locked tile closes the settings";
    EXPECT_EQ(app.screenName(), "levels");
    app.tapOn("tile11");
    EXPECT_EQ(app.levelView()->number(), 11);
}

TEST(SettingsMenu, SwitchesTheSoundClosesAndLeaves) {
    App app;
    app.goToLevelSelect();
    app.tapOn("settings");
    EXPECT_GT(app.areaOf("sound")->y, app.areaOf("settings")->bottom());
    // The sound button lies over tile 1. Its centre is kept because the pop-up may be gone when
    // the same spot is tapped again.
    const Point overTile1 = app.areaOf("sound")->centre();
    app.tapOn("sound");
    app.frames(4);
    // This second tap comes 4 frames after the first and must not open the tile beneath.
    app.tap(overTile1);
    EXPECT_EQ(app.screenName(), "levels") << "a double tap must not reach the tile";
    app.frames(2);
    EXPECT_FALSE(app.areaOf("sound"));
    EXPECT_TRUE(app.stored("sound").is("aus"));
    EXPECT_EQ(app.speaker.tune, "");

    app.tapOn("tile1");
    EXPECT_EQ(app.speaker.tune, "");
    app.tapOn("settings");
    // A tap beside the pop-up closes it and leaves the sound as it was.
    app.tap({450, 800});
    EXPECT_FALSE(app.areaOf("sound"));
    app.tapOn("settings");
    EXPECT_TRUE(app.showsPicture("pictures/soundAus"));
    app.tapOn("sound");
    EXPECT_EQ(app.speaker.tune, "level");
    // Four taps fell in the level: settings, beside the pop-up, settings and sound. The one on the
    // pop-up is left out, which gives 3.
    EXPECT_EQ(app.stored("toucher").number(), 3) << "a pop-up is no part of the level";

    // The first round leaves the level for the level select, the second leaves that for the home
    // screen.
    for (const char* screen : {"levels", "home"}) {
        app.tapOn("settings");
        app.tapOn("leave");
        EXPECT_EQ(app.screenName(), screen);
        EXPECT_FALSE(app.areaOf("leave"));
    }
}

TEST(Trophies, AreEarnedOneAboveTheirThresholds) {
    App app;
    // The spelled-out pair type makes each key a std::string, so that it can be joined to the
    // picture's name below, and turns the whole thresholds into doubles.
    for (const auto& [key, threshold] : {std::pair<std::string, double>{"winner", 65},
                                         {"loser", 20},
                                         {"explosion", 8},
                                         {"toucher", 2000},
                                         {"slowest", 20},
                                         {"fastest", 6}}) {
        for (const bool isEarned : {false, true}) {
            // For "winner", 65 still shows the inactive picture and 66 the earned one. The value
            // is written before the screen is opened, and going back lets the next round open it
            // anew.
            app.store.write(key, isEarned ? threshold + 1 : threshold);
            app.tapOn("trophies");
            EXPECT_TRUE(app.showsPicture("trophies/" + key + (isEarned ? "" : "inactive"))) << key;
            app.tapOn("back");
        }
    }
}

TEST(ShareMenu, HandsTheExactTextsToTheSystemAndSaysWhenScoresAreOff) {
    App app({.settings = {.tweetAddress = "https://example.com/share?via=box",
                          .shortLink = "https://example.com/w",
                          .promotionLink = "https://example.com/?a&b",
                          .mailRecipients = "a@example.com,b@example.com"}});
    app.tapOn("trophies");
    app.tapOn("share");
    app.tapOn("tweet");
    app.tapOn("email");
    const std::string praise =
        "Check%20out%20one%20of%20the%20best%20game%20for%20your%20phone%3A%20";
    // The tweet address already has a query, so its text is joined with &, while the mail begins
    // its query with ?. Inside the texts the & of the link becomes %26, since a bare one would end
    // the body there. The comma between the recipients stays as it is.
    EXPECT_THAT(
        app.openedAddresses,
        testing::ElementsAre("https://example.com/share?via=box&text=Wendel%20the%20Box%3A%20" +
                                 praise + "https%3A%2F%2Fexample.com%2Fw",
                             "mailto:a@example.com,b@example.com"
                             "?subject=Mobile%20Game%20-%20Wendel%20the%20Box&body=" +
                                 praise + "https%3A%2F%2Fexample.com%2F%3Fa%26b"));

    app.tapOn("social");
    EXPECT_TRUE(app.showsText("Online scores are not set up in this build."));
    app.tapOn("close");
    app.tap({270, 300});
    EXPECT_FALSE(app.areaOf("tweet"));
}

} // namespace
} // namespace stapelwerk
