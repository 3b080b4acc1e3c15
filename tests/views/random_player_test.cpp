/*
 * Lets seeded random players press, glide, wait and go back through the program in search of
 * something that breaks it. A player makes one visit after another, each with a fresh App on the
 * same data folder, so that progress carries over. After a visit the stored numbers are compared
 * with those before it, and three back presses must then end the program. The test parameter is
 * both the player's seed and its first visit.
 */
#include "playtest/script.hpp"
#include "support/app.hpp"
#include "support/fake_servers.hpp"
#include "support/temporary_folder.hpp"

#include <gtest/gtest.h>

namespace stapelwerk {
namespace {

using Stored = std::map<std::string, Value>;

/// Does anything at any moment.
class RandomPlayer {
public:
    RandomPlayer(App& app, Random& random) : app_(app), random_(random) {}

    void act() {
        // One draw is held against rising limits, so the gaps between them are the chances: 25%
        // press, 25% glide, 20% release, 15% waiting, 14% a button and 1% back or background. A
        // dice of 0.6 releases, whether or not anything is held.
        const double dice = random_.uniform();
        if (dice < 0.25) {
            app_.press(somewhere());
        } else if (dice < 0.5) {
            // One glide in five may end up to 2000 units away in each direction, far outside the
            // stage.
            app_.glide(random_.chance(0.8)
                           ? somewhere()
                           : Point{random_.between(-2000, 2000), random_.between(-2000, 2000)},
                       upTo(12));
        } else if (dice < 0.7) {
            app_.release();
        } else if (dice < 0.85) {
            app_.frames(upTo(60));
        } else if (dice < 0.99) {
            tapAButton();
        } else {
            app_.send(random_.chance(0.7) ? Input::Kind::back : Input::Kind::background);
        }
    }

    /// Opens the level and plays some or all of its solution, so that ends are reached too.
    void begin(int level) {
        std::vector<std::string> commands = solutionOf(level);
        // With 10 commands the draw gives 1 to 15, and the 6 values from 10 upwards play the whole
        // solution. At least one command stays, the line that opens the level.
        commands.resize(std::min(commands.size(), 1 + random_.below(commands.size() * 3 / 2)));
        for (const std::string& command : commands) {
            runLine(app_, command, std::cout);
        }
    }

private:
    // The draw stays below most, so the result runs from 1 to most and is never zero frames.
    int upTo(std::size_t most) { return 1 + static_cast<int>(random_.below(most)); }

    Point somewhere() {
        // Without a level there is no game to aim at, so this is asked first. Within a level 30%
        // of the points are still arbitrary.
        if (app_.levelView() == nullptr || random_.chance(0.3)) {
            return {random_.between(0, stage.width), random_.between(0, stage.fullHeight)};
        }
        const Game& game = app_.game();
        if (game.slingshot().loaded() != nullptr && random_.chance(0.5)) {
            // Positions in the level need the camera added to become the stage points at which
            // touches are given.
            return game.slingshot().position() + game.camera();
        }
        const std::vector<Actor>& actors = game.scene().actors();
        return game.scene().pose(actors[random_.below(actors.size())]).position + game.camera();
    }

    void tapAButton() {
        if (const std::vector<Control> buttons = app_.navigator().buttons(); !buttons.empty()) {
            // The last ones are on top: the icons, and not the many tiles.
            const std::size_t choices =
                random_.chance(0.5) ? buttons.size() : std::min<std::size_t>(buttons.size(), 2);
            // Of 10 buttons the narrow choice takes index 9 or 8, the wide one any from 0 to 9.
            app_.tap(buttons[buttons.size() - 1 - random_.below(choices)].area.centre());
        }
    }

    App& app_;
    Random& random_;
};

// Stored numbers may only improve or stay. A PointsLvl time may fall from 12 to 10 but not to 0,
// and any other number must not fall. The lookup throws if a key has vanished or its number has
// become text. Keys that are new in after are not looked at.
void expectNoWorse(const Stored& before, const Stored& after) {
    for (const auto& [key, value] : before) {
        if (const auto* old = std::get_if<double>(&value)) {
            const double now = std::get<double>(after.at(key));
            EXPECT_TRUE(key.starts_with("PointsLvl") ? now <= *old && now > 0 : now >= *old) << key;
        }
    }
}

constexpr int players = 8;

class RandomPlay : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::Range(0, players),
                         testing::PrintToStringParamName());

// Together the players visit every level. STAPELWERK_RANDOM_FRAMES lets each go on for longer.
TEST_P(RandomPlay, BreaksNothing) {
    const char* wanted = std::getenv("STAPELWERK_RANDOM_FRAMES");
    const int leastFrames = wanted != nullptr ? std::stoi(wanted) : 0;
    Random random(static_cast<std::uint64_t>(GetParam()));
    // The folder and the servers are declared outside the loop, so they outlive every App that
    // uses them.
    const TemporaryFolder folder;
    const FakeServers servers;
    Stored saved;
    int frames = 0;
    // Player 3 makes visits 3, 11, 19 and so on, which begin levels 4, 12 and 20. A cycle has
    // levelCount + 7 visits, and its last 7 begin at the home screen instead. The bound lets the
    // players cover a full cycle between them.
    for (int visit = GetParam(); visit < levelCount + players || frames < leastFrames;
         visit += players) {
        App app({.dataFolder = folder.path, .settings = servers.settings(), .drawEvery = 11});
        RandomPlayer player(app, random);
        if (const int level = visit % (levelCount + 7); level < levelCount) {
            player.begin(level + 1);
        }
        for (int action = 0; action < 150 && !app.application.hasExited(); ++action) {
            player.act();
        }
        expectNoWorse(saved, app.store.readAll());
        saved = app.store.readAll();

        // Three presses must be enough even from a level: to the level select, to the home screen
        // and out.
        for (int presses = 0; presses < 3; ++presses) {
            app.back();
        }
        ASSERT_EQ(app.screenName(), "exited") << "visit " << visit;
        frames += app.framesRun();
    }
    std::cout << frames << " frames played\n";
}

} // namespace
} // namespace stapelwerk
