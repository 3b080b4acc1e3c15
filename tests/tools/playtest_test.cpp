/*
 * Feeds playtest scripts to a fresh session and checks the answers: what the state command reports
 * about a level, and which lines are refused.
 */
#include "playtest/script.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace stapelwerk {
namespace {

std::string answersTo(const std::string& lines) {
    Session session;
    std::istringstream script(lines);
    std::ostringstream answers;
    runScript(session, script, answers);
    return answers.str();
}

TEST(Playtest, ReportsALevelAsItIs) {
    // The comments, the blank line and the level command must print nothing, or the output would
    // not parse as one JSON value.
    const auto state = nlohmann::json::parse(answersTo("# A rail\n\nlevel 56 # and shots\nstate"));
    EXPECT_EQ(state["screen"], "level");
    EXPECT_EQ(state["music"], true);
    EXPECT_EQ(state["controls"].dump(), R"({"settings":[30,15,56,56]})");
    const auto& level = state["level"];
    // dump writes the keys in alphabetical order, so the expected text does too.
    EXPECT_EQ(level["rails"].dump(),
              R"([{"axis":[1,0],"body":"box8","force":1,"lower":-15,"speed":0,"upper":2.5}])");
    EXPECT_EQ(level["ropes"].dump(), R"([["box6","box3"]])");
    EXPECT_EQ(level["bodies"][0]["name"], "_groundBody");
    EXPECT_EQ(level["bodies"][0]["clip"], nullptr);
    EXPECT_EQ(level["bodies"].back()["test"], "edge");
    EXPECT_EQ(level["shots"][0]["state"], "waiting");
    EXPECT_EQ(level["shots"][1]["state"], "queued");
}

TEST(Playtest, RefusesBadLines) {
    // Covers an unknown command, levels outside 1 to 60, a missing or surplus number, a fraction,
    // a negative count and a glide of 0 steps.
    for (const char* line : {"jump", "level 0", "level 61", "tap 1", "frames 1.5", "frames -1",
                             "glide 1 1 0", "back 2"}) {
        EXPECT_THROW(answersTo(line), std::invalid_argument) << line;
    }
}

} // namespace
} // namespace stapelwerk
