/*
 * Checks what reaches the window and what comes back from it: drawn stages are read pixel by
 * pixel, and made-up SDL events go through the input reader. Both directions rest on the same
 * letterboxing, which scales the stage of 540 by 960 evenly and centres it in the window.
 */
#include "platform/folders.hpp"
#include "platform/input_reader.hpp"
#include "platform/offscreen.hpp"
#include "platform/svg.hpp"

#include <gtest/gtest.h>

namespace stapelwerk {
namespace {

TEST(Canvas, LetterboxesTheStageAndCropsWhatLiesBeyondIt) {
    Offscreen screen({1000, 480}, assetFolder());
    screen.canvas().show(
        {Panel{{-500, 0, 2000, 960}, {0xFF0000}}, Panel{{0, 0, 270, 960}, {0x00FF00}}});
    // At 1000 by 480 the scale is 0.5, so the stage is 270 pixels wide and covers x 365 to 634.
    // The panels meet at stage x 270, which is 365 + 135 = 500.
    for (const auto& [x, rgb] : {std::pair{364, 0x000000U},
                                 {365, 0x00FF00U},
                                 {499, 0x00FF00U},
                                 {500, 0xFF0000U},
                                 {635, 0x000000U}}) {
        EXPECT_EQ(screen.rgbAt(x, 240), rgb) << x;
    }
}

TEST(Canvas, TilesLeaveNoSeamAtAnOddScale) {
    Offscreen screen({397, 706}, assetFolder());
    screen.canvas().show({Panel{{0, 0, 540, 960}, {0x00FF00}},
                          Sprite{.picture = "clips/bg1", .area = {0, 0, 135, 165}, .columns = 5}});
    // A tile 135 wide covers about 99.25 pixels here, so tile edges fall between pixels. Through a
    // gap the green panel would shine and lift green above red.
    for (int x = 0; x < 397; ++x) {
        const std::uint32_t rgb = screen.rgbAt(x, 60);
        ASSERT_LE(rgb >> 8U & 0xFFU, rgb >> 16U) << x;
    }
}

TEST(Svg, TheBandsOfALargePictureJoinExactly) {
    const std::string diagonal = R"(<svg width="10" height="10" viewBox="0 0 10 10">
        <rect width="10" height="10" fill="#0000FF"/><path d="M0 0 H10 V10 Z" fill="#FF0000"/></svg>)";
    constexpr int side = 701;
    const Surface picture = rasteriseSvg(diagonal, side, side, "diagonal");
    // The picture is red above the diagonal and blue below it. Two pixels to either side the
    // colour must be pure, so a band shifted against its neighbour would show.
    for (int y = 2; y < side - 2; ++y) {
        ASSERT_EQ(*pixelAt(*picture, y - 2, y), 0xFF0000FF) << y;
        ASSERT_EQ(*pixelAt(*picture, y + 2, y), 0xFFFF0000) << y;
    }
    EXPECT_THROW(rasteriseSvg("", side, side, "missing"), std::runtime_error);
}

TEST(Canvas, AFrozenLensKeepsItsPicture) {
    Offscreen screen({540, 960}, assetFolder());
    const auto seenWith = [&](std::uint32_t rgb, bool isFrozen) {
        screen.canvas().show({Panel{{200, 500, 100, 100}, {rgb}},
                              Lens{{200, 500, 192, 192}, {0, 0, 96, 96}, isFrozen}});
        // The lens shrinks 192 to 96, so pixel 45, 45 shows stage point 290, 590, which lies
        // inside the panel.
        return screen.rgbAt(45, 45);
    };
    EXPECT_EQ(seenWith(0xFF0000, false), 0xFF0000);
    EXPECT_EQ(seenWith(0x0000FF, true), 0xFF0000);
    EXPECT_EQ(seenWith(0x0000FF, false), 0x0000FF);
}

TEST(InputReader, OnlyTheFirstFingerCounts) {
    InputReader reader;
    const auto finger = [&](Uint32 type, SDL_FingerID id) {
        SDL_Event event{};
        event.tfinger = {.type = type,
                         .timestamp = 0,
                         .touchId = 1,
                         .fingerId = id,
                         .x = 0.5F,
                         .y = 0.25F,
                         .dx = 0,
                         .dy = 0,
                         .pressure = 1,
                         .windowID = 1};
        return reader.read(event, {2000, 480});
    };
    // The middle of the window is the middle of the stage, 270. A quarter of the height is pixel
    // 120, which at scale 0.5 is 240.
    EXPECT_EQ(finger(SDL_FINGERDOWN, 4)->point, (Point{270, 240}));
    EXPECT_FALSE(finger(SDL_FINGERDOWN, 5));
    EXPECT_FALSE(finger(SDL_FINGERMOTION, 5));
    EXPECT_FALSE(finger(SDL_FINGERUP, 5));
    EXPECT_EQ(finger(SDL_FINGERUP, 4)->kind, Input::Kind::release);
    // Lifting finger 4 has freed the reader for a new first finger.
    EXPECT_TRUE(finger(SDL_FINGERDOWN, 6));
}

TEST(InputReader, BeingMinimisedIsTheBackgroundAndLosingFocusIsNot) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    EXPECT_FALSE(InputReader().read(event, {540, 960}));
    event.window.event = SDL_WINDOWEVENT_MINIMIZED;
    EXPECT_EQ(InputReader().read(event, {540, 960})->kind, Input::Kind::background);
}

} // namespace
} // namespace stapelwerk
