/*
 * Checks how stored values are read and what a player's progress makes of them. Reading answers
 * questions about an absent value, a number or a text; Progress derives the open levels and the
 * total from keys in a store and writes wins back to it. The tests put values straight into that
 * store, so the exact key names matter.
 */
#include "progress/progress.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace stapelwerk {
namespace {

using Stored = std::map<std::string, Value>;

TEST(Reading, ReadsTextsAndNumbersInEveryForm) {
    struct Case {
        std::optional<Value> value;
        bool isTrue;
        bool equalsTwo;
        bool exceedsOne;
        std::optional<double> whole;
        std::string text;
    };
    // The text "0" is true while the number 0 is not. "2 stars" gives the whole number 2 but does
    // not equal 2, and 2.5 is cut to 2.
    for (const Case& c :
         {Case{std::nullopt, false, false, false, std::nullopt, ""},
          Case{"", false, false, false, std::nullopt, ""}, Case{0.0, false, false, false, 0, "0"},
          Case{"0", true, false, false, 0, "0"}, Case{2.0, true, true, true, 2, "2"},
          Case{"2", true, true, true, 2, "2"}, Case{2.5, true, false, true, 2, "2.5"},
          Case{1e6, true, false, true, 1e6, "1000000"},
          Case{"2 stars", true, false, false, 2, "2 stars"},
          Case{std::nan(""), false, false, false, std::nullopt, "nan"}}) {
        const Reading reading(c.value);
        EXPECT_EQ(std::tuple(reading.isTrue(), reading.equals(2), reading.exceeds(1),
                             reading.wholeNumber(), reading.text()),
                  std::tuple(c.isTrue, c.equalsTwo, c.exceedsOne, c.whole, c.text));
    }
    // is does not convert, unlike equals, which takes both the text "2" and the number 2 for 2.
    EXPECT_FALSE(Reading(2.0).is("2"));
    EXPECT_FALSE(Reading(std::nullopt).equals(0));
}

class SavedProgress : public testing::Test {
protected:
    // Must stay above progress, which is built from it and works on it: members are built in the
    // order of their declaration.
    KeyValueFile store{"", std::cerr};
    Progress progress{store};
};

TEST_F(SavedProgress, AFlagOpensAllLevelsUpToTheNext) {
    EXPECT_EQ(progress.lastOpenLevel(), 1);
    // The rows share one store, so earlier flags stay. A 1 in Lvl5 opens level 6, a 2 just level 5
    // itself. Lvl10 opens 11 with nothing stored for 6 to 9, and Lvl60 opens nothing beyond 60.
    for (const auto& [key, value, open] : {std::tuple<const char*, Value, int>{"Lvl5", 0.0, 1},
                                           {"Lvl5", 2.0, 5},
                                           {"Lvl5", "1", 6},
                                           {"Lvl10", 1.0, 11},
                                           {"Lvl60", 1.0, 60}}) {
        store.write(key, value);
        EXPECT_EQ(progress.lastOpenLevel(), open);
    }
}

TEST_F(SavedProgress, TheTotalCountsWhatIsNoNumberAsZeroAndLeavesItAlone) {
    store.write("punkteFuerLevel1", 250.0);
    store.write("punkteFuerLevel2", "junk");
    store.write("punkteFuerLevel60", "100");
    // The sum is 250 + 0 + 100. The call also stores 0 for a level without an entry, which the
    // last check relies on.
    EXPECT_EQ(progress.totalPoints(), "350");
    EXPECT_EQ(store.read("punkteFuerLevel2"), Value("junk"));
    EXPECT_EQ(store.read("punkteFuerLevel3"), Value(0.0));
}

TEST_F(SavedProgress, BestPointsRiseOnlyWithARecordAndStarsNeverFall) {
    // A record is a faster time. The 200 points stay the best: 150 and 190 come with a record but
    // are less, and 900 comes at 100 seconds again, which is no record. The 3 stars count all the
    // same.
    progress.recordWin({.level = 3, .seconds = 101, .points = 200, .stars = 1});
    progress.recordWin({.level = 3, .seconds = 100, .points = 150, .stars = 0});
    progress.recordWin({.level = 3, .seconds = 100, .points = 900, .stars = 3});
    progress.recordWin({.level = 3, .seconds = 15, .points = 190, .stars = 2});
    progress.recordWin({.level = 4, .seconds = 14, .points = 10, .stars = 0});
    // The total adds up each win: 200 + 150 + 900 + 190 + 10 = 1450. A time of 101 counts as slow
    // but 100 does not, and 14 counts as fast but 15 does not. Level 4 was won without stars, so
    // it has no punktelvl4.
    EXPECT_EQ(store.readAll(), (Stored{{"winner", 5.0},
                                       {"slowest", 1.0},
                                       {"fastest", 1.0},
                                       {"pointsGesamt", 1450.0},
                                       {"Lvl3", 1.0},
                                       {"PointsLvl3", 15.0},
                                       {"punkteFuerLevel3", 200.0},
                                       {"punktelvl3", 3.0},
                                       {"Lvl4", 1.0},
                                       {"PointsLvl4", 14.0},
                                       {"punkteFuerLevel4", 10.0}}));
}

} // namespace
} // namespace stapelwerk
