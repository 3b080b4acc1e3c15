/*
 * Replays the solution of each level and demands that it wins, with results that agree between
 * game, screen and store. Before that, flawOf searches the script for touches that no finger could
 * make. The last test plays the whole game through its tiles in order, so each win has to open the
 * next level.
 */
#include "playtest/script.hpp"
#include "support/app.hpp"

#include <gtest/gtest.h>

namespace stapelwerk {
namespace {

/// What in the script no hand could do; empty if nothing.
std::string flawOf(const std::vector<std::string>& commands) {
    Point pointer;
    int framesSinceRelease = 0;
    for (const std::string& line : commands) {
        std::istringstream words(line);
        std::string command;
        // A command without a target stays at the pointer, which lets it pass the checks of place
        // and distance.
        Point to = pointer;
        int frames = 0;
        words >> command;
        // The first line is exempt from being a gesture, as it opens the level. Since line refers
        // into the vector, its address tells whether it is the first.
        if (command == "press" || command == "tap" || command == "glide") {
            words >> to.x >> to.y;
        } else if (command != "frames" && command != "release" && &line != commands.data()) {
            return "not a gesture: " + line;
        }
        if (command == "glide" || command == "frames") {
            words >> frames;
        }
        // A glide may cover 60 units a frame: 300 units pass in 5 frames but not in 4. A press or
        // tap may land anywhere on the stage, but only 6 frames after the last release or the
        // start.
        if (!stage.bounds().contains(to) ||
            (command == "glide" && length(to - pointer) > 60.0 * frames) ||
            ((command == "press" || command == "tap") && framesSinceRelease < 6)) {
            return "too far or too fast: " + line;
        }
        // A tap includes its release, so it starts the count anew as well.
        framesSinceRelease =
            command == "release" || command == "tap" ? 0 : framesSinceRelease + frames;
        pointer = to;
    }
    return "";
}

class Solution : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(, Solution, testing::Range(1, levelCount + 1),
                         testing::PrintToStringParamName());

TEST_P(Solution, WinsAsAHandCouldWithNothingRasterisedOnTheWay) {
    const std::vector<std::string> commands = solutionOf(GetParam());
    const std::string number = std::to_string(GetParam());
    ASSERT_EQ(commands.front(), "level " + number);
    EXPECT_EQ(flawOf(commands), "");

    App app;
    app.openLevel(GetParam());
    app.draw();
    // The count is taken after a first drawing, so that the textures needed to show the level are
    // already in it.
    const int textures = app.screen.canvas().texturesMade();
    // Command 0 was carried out by openLevel. The count is compared before each command, so
    // whatever the last one brings up, such as the end screen, is left out.
    for (std::size_t i = 1; i < commands.size(); ++i) {
        EXPECT_EQ(app.screen.canvas().texturesMade(), textures);
        runLine(app, commands[i], std::cout);
    }

    ASSERT_NE(app.levelView(), nullptr);
    EXPECT_EQ(app.game().phase(), Phase::won);
    EXPECT_TRUE(app.stored("Lvl" + number).equals(1));
    // PointsLvl holds the time of the win, punkteFuerLevel its points and punktelvl its stars.
    EXPECT_TRUE(app.stored("PointsLvl" + number).equals(app.game().seconds()));
    EXPECT_TRUE(app.showsText("Points: " + app.stored("punkteFuerLevel" + number).text()));
    EXPECT_EQ(std::ranges::count(app.drawn<Sprite>(), "pictures/star", &Sprite::picture),
              app.stored("punktelvl" + number).number());
}

TEST(WholeGame, IsPlayedThroughTileByTile) {
    App app({.drawEvery = 30});
    app.goToLevelSelect();
    double total = 0;
    for (int level = 1; level <= levelCount; ++level) {
        const std::string number = std::to_string(level);
        app.tapOn("tile" + number);
        ASSERT_EQ(app.screenName(), "level") << level;
        app.win();
        ASSERT_TRUE(app.stored("Lvl" + number).equals(1)) << level;
        total += app.stored("punkteFuerLevel" + number).number();
        // 90 frames let the end screen run out, and the slide must be over before the next tile is
        // tapped.
        app.frames(90);
        app.waitForSlide();
    }
    EXPECT_TRUE(app.showsText(decimalText(total)));
    EXPECT_EQ(app.stored("pointsGesamt").number(), total);
    EXPECT_EQ(app.stored("winner").number(), levelCount);
    EXPECT_GT(app.stored("explosion").number(), 0);
}

} // namespace
} // namespace stapelwerk
