/*
 * Lays out the tiles of all levels with the points and the settings above them, and starts the
 * sharing of the score. Sharing silences the music, runs through upload_, then fetches the friends
 * and ends on their screen. Progress is read once in the constructor, so the tiles show the state
 * at the start of the visit.
 */
#include "views/level_select_view.hpp"

#include "ui/palette.hpp"

namespace stapelwerk {
namespace {

constexpr int tilesInRow = 6;
constexpr int tilesInWorld = 30;
constexpr double headerTop = 30;

double topOfWorld(int world) {
    return 99 + world * 372;
}

// Levels count from 1, hence the subtraction. Level 38 has index 37 % 30 = 7 in the second world,
// so row 1 and column 1: x is 22 + 84 = 106 and y is 471 + 32 + 68 = 571.
Rect areaOfTile(int level) {
    const int index = (level - 1) % tilesInWorld;
    const int row = index / tilesInRow;
    return {22.0 + 84 * (index % tilesInRow),
            topOfWorld((level - 1) / tilesInWorld) + 32 + 68 * row, 76, 62};
}

void composeSigns(Sheet& sheet) {
    for (const int world : {0, 1}) {
        const Rect divider{20, topOfWorld(world), 500, 26};
        sheet.picture("pictures/world" + std::to_string(world + 1), divider);
        sheet.text("World " + std::to_string(world + 1), divider, lightText(20));
    }
    const Rect sign = Rect::around({stage.halfWidth, 872}, {240, 38});
    sheet.picture("pictures/comingsoon", sign);
    sheet.text("Coming soon", sign, lightText(18));
}

} // namespace

LevelSelectView::LevelSelectView(Context& context)
    : context_(context), music_(context, "menu"),
      settings_(context.progress, music_, {22, headerTop, 56, 56}, [this] { back(); }),
      upload_(context, [this] { fetchFriends(); }), totalPoints_(context.progress.totalPoints()),
      lastOpenLevel_(context.progress.lastOpenLevel()) {
    int level = 0;
    for (int& stars : stars_) {
        // Incremented before use, so the first entry holds level 1.
        stars = context.progress.stars(++level);
    }
    musicTimer_.start();
}

void LevelSelectView::compose(Sheet& sheet) {
    sheet.picture("pictures/bg2", stage.bounds());
    // Comes before all other controls, so it gets only the taps that none of them takes.
    sheet.surface("content", stage.bounds(), [this] { settings_.close(); });
    composeSigns(sheet);
    for (int level = 1; level <= levelCount; ++level) {
        composeTile(sheet, level, areaOfTile(level));
    }

    constexpr Rect plate{145, headerTop, 250, 56};
    sheet.picture("pictures/pointsPlate", plate);
    sheet.text(totalPoints_, {plate.x + 60, plate.y, 178, plate.height}, lightText(28));
    sheet.button("points", "pictures/points", {462, headerTop, 56, 56}, [this] { shareScore(); });
    settings_.composeIcon(sheet);

    if (upload_.isBusy()) {
        const Point middle{stage.halfWidth, stage.height / 2};
        sheet.draw(Panel{Rect::around(middle, {120, 120}), {palette::night.rgb, 0.92}, 24});
        sheet.picture("pictures/busy", Rect::around(middle, {64, 64}), busyAngle_);
    }
    // The pop-ups come last to lie over the tiles, both as drawings and as controls.
    settings_.composePopUp(sheet);
    upload_.compose(sheet);
}

void LevelSelectView::composeTile(Sheet& sheet, int level, Rect area) {
    const std::string number = std::to_string(level);
    const bool isOpen = level <= lastOpenLevel_;
    const double opacity = isOpen ? 1 : 0.35;
    if (isOpen) {
        // Takes over the drawn area, so that number and stars sink with a pressed tile.
        area = sheet.button("tile" + number, "pictures/tile", area,
                            [this, level] { context_.showLevel(level, Slide::forwards); });
    } else {
        // Not a control: a tap on it reaches the content beneath, which closes the settings.
        sheet.picture("pictures/tile", area, 0, opacity);
    }
    sheet.text(number, Rect::around(area.corner() + Point{38, 21}, {60, 30}),
               {.size = 26, .colour = isOpen ? palette::ink : Colour{palette::paper.rgb, 0.45}});

    const int stars = stars_.at(static_cast<std::size_t>(level - 1));
    // An open tile has three places: with 2 stars it shows two full and one empty. A locked tile
    // shows only stars already earned, so usually none has to be drawn.
    for (int star = 0; star < (isOpen ? 3 : stars); ++star) {
        sheet.picture(star < stars ? "pictures/tileStar" : "pictures/tileStarEmpty",
                      Rect::around(area.corner() + Point{19.0 + 19 * star, 45}, {18, 18}), 0,
                      opacity);
    }
    if (!isOpen) {
        sheet.picture("pictures/lock", Rect::around(area.corner() + Point{38, 47}, {20, 22}));
    }
}

void LevelSelectView::frame() {
    // tick() stands first so that the timer is asked on each frame, whatever the setting says.
    if (musicTimer_.tick() && context_.progress.wantsMenuMusic()) {
        music_.start();
    }
    settings_.frame();
    upload_.frame();
    busyAngle_ += 0.25;
}

void LevelSelectView::shareScore() {
    settings_.close();
    upload_.start();
    if (upload_.isBusy()) {
        // The timer is stopped as well, or it could start the music after all during the upload.
        // If the upload did not become busy, both go on.
        musicTimer_.stop();
        music_.stop();
    }
}

void LevelSelectView::fetchFriends() {
    friendsRequest_ = context_.social.fetchFriends([this](const std::optional<FriendIds>& ids) {
        // Without ids the player simply stays on this screen.
        if (ids) {
            context_.showFriends(*ids);
        }
    });
}

} // namespace stapelwerk
