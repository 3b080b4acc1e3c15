/*
 * Composes the icons at the top of a level and the magnifier from the state passed in, keeping
 * none of its own.
 */
#include "views/level_icons.hpp"

namespace stapelwerk {

void composeHints(Sheet& sheet, const Level& level) {
    int place = 0;
    const auto hint = [&](bool applies, const char* picture) {
        if (applies) {
            // The place advances only for hints that apply, so they close up from the right
            // without gaps.
            const Rect area = iconAt(place++);
            sheet.picture(picture, area);
            sheet.surface("hint", area);
        }
    };
    hint(level.grip == Grip::drag, "pictures/buttondrag");
    hint(level.grip == Grip::fling, "pictures/herausfinden");
    hint(level.isShooting(), "pictures/buttonshoot");
    hint(level.scrolls(), "pictures/camera");
}

void composeBombIcon(Sheet& sheet, BombState state, Action onTap) {
    const char* picture = "pictures/bombe";
    if (state != BombState::ready) {
        picture = state == BombState::armed ? "pictures/bombactive" : "pictures/bomb0";
    }
    sheet.button("bomb", picture, bombIcon, std::move(onTap));
}

void composeMagnifier(Sheet& sheet, Point finger, bool isFrozen) {
    constexpr Rect frame{stage.width - 115, 5, 108, 108};
    sheet.picture("pictures/zoomarea", frame);
    // A square of 192 is shown in one of 96, hence at half size. The finger sits 100 and 70 into
    // the first, so it appears 50 and 35 into the second.
    sheet.draw(Lens{Rect::at(finger - Point{100, 70}, {192, 192}),
                    Rect::at(frame.corner() + Point{5, 5}, {96, 96}), isFrozen});
}

} // namespace stapelwerk
