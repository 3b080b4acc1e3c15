/*
 * Checks how text is broken into lines and drawn. The line breaker is tested alone, with a
 * callback that says how many characters fit, and the rasteriser with real glyphs, where the
 * amount of ink tells whether letters were lost or set smaller.
 */
#include "base/utf8.hpp"
#include "platform/folders.hpp"
#include "platform/line_breaks.hpp"
#include "platform/rasteriser.hpp"

#include <gmock/gmock.h>

namespace stapelwerk {
namespace {

using testing::ElementsAre;

const std::string longAddress =
    "https://login.example.com/device/activate?client=wendel&user_code=" + std::string(54, 'x');

/// As if every character were as wide as the next.
std::vector<std::string> linesOf(const std::string& text, std::size_t characters) {
    return breakIntoLines(text, [characters](const std::string& line) {
        return std::min(codePoints(line).size(), characters);
    });
}

TEST(LineBreaks, ALongAddressLosesNothing) {
    ASSERT_EQ(longAddress.size(), 120U);
    const std::vector<std::string> lines = linesOf(longAddress, 30);
    std::string joined;
    for (const std::string& line : lines) {
        EXPECT_LE(line.size(), 30U) << line;
        joined += line;
    }
    EXPECT_EQ(joined, longAddress);
    // The next piece, device/, would make 33 characters, so the line ends early at the slash.
    EXPECT_EQ(lines.front(), "https://login.example.com/");
}

TEST(LineBreaks, PreferSpacesThenSlashesAndKeepTheTextsOwn) {
    EXPECT_THAT(linesOf("one two three four", 8), ElementsAre("one two", "three", "four"));
    EXPECT_THAT(linesOf("fits whole", 10), ElementsAre("fits whole"));
    EXPECT_THAT(linesOf("Win 21 times in\nover 100 seconds", 8),
                ElementsAre("Win 21", "times in", "over 100", "seconds"));
    // A hyphen is not a preferred place to break, so the code is cut after every fourth character.
    EXPECT_THAT(linesOf("WDJB-MJHT-KQZ", 4), ElementsAre("WDJB", "-MJH", "T-KQ", "Z"));
    EXPECT_THAT(linesOf("ИванИван", 3), ElementsAre("Ива", "нИв", "ан"));
    // A line takes at least one character even if none fits, or the breaking would never get on.
    EXPECT_THAT(linesOf("ab", 0), ElementsAre("a", "b"));
    EXPECT_THAT(linesOf("\n", 5), ElementsAre("", ""));
}

/// How much is drawn, in output pixels of full cover.
double inkOf(const SDL_Surface& surface) {
    double ink = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            ink += (*pixelAt(surface, x, y) >> 24U) / 255.0;
        }
    }
    return ink;
}

TEST(Rasteriser, AWrappedTextIsWholeAndSetSmallerIfTheAreaIsLow) {
    Rasteriser rasteriser(assetFolder());
    constexpr TextStyle wrapped{.wraps = true};
    constexpr int width = 380;
    // The whole address on one line is the measure for the height and ink of the others.
    const Surface line = rasteriser.text(longAddress, 18, 100'000, 100, {});
    const Surface roomy = rasteriser.text(longAddress, 18, width, 200, wrapped);
    EXPECT_LE(roomy->w, width);
    EXPECT_GE(roomy->h, 3 * line->h);
    // Losing a single x would already be twice this tolerance.
    const double halfACharacter = inkOf(*rasteriser.text("x", 18, width, 100, {})) / 2;
    EXPECT_NEAR(inkOf(*roomy), inkOf(*line), halfACharacter) << "every character is drawn";

    // At size 18 the text needs at least three lines, so a height of two forces it to shrink.
    const Surface low = rasteriser.text(longAddress, 18, width, 2 * line->h, wrapped);
    EXPECT_LE(low->w, width);
    EXPECT_LE(low->h, 2 * line->h);
    EXPECT_LT(inkOf(*low), inkOf(*line) * 0.8) << "set smaller";

    const Surface cut = rasteriser.text(longAddress, 18, width, 200, {});
    EXPECT_LT(inkOf(*cut), inkOf(*line) * 0.5) << "unwrapped, it ends in an ellipsis";
}

} // namespace
} // namespace stapelwerk
