/*
 * Sizes a plate for a row of square buttons, finds it a place beside the anchor and adds all of it
 * to the sheet as a pop-up, from back to front.
 */
#include "ui/callout.hpp"

#include "base/stage.hpp"
#include "ui/palette.hpp"

#include <algorithm>

namespace stapelwerk {

Rect composeCallout(Sheet& sheet, Rect anchor, const std::vector<CalloutButton>& buttons) {
    constexpr double side = 64;
    constexpr double padding = 14;
    constexpr double margin = 8;
    constexpr Size tip{28, 16};
    constexpr double gap = 14;

    // Three buttons give 14 + 3 * 78 = 248 by 92, so room above needs an anchor at y = 106 or
    // lower down.
    const Size size{padding + (side + padding) * static_cast<double>(buttons.size()),
                    side + 2 * padding};
    const bool fitsAbove = anchor.y - gap - size.height >= 0;
    // The clamp needs a plate no wider than the stage less both margins, or its bounds would
    // cross.
    const Rect plate = Rect::at(
        {std::clamp(anchor.centre().x - size.width / 2, margin, stage.width - margin - size.width),
         fitsAbove ? anchor.y - gap - size.height : anchor.bottom() + gap},
        size);

    sheet.beginPopUp();
    sheet.surface("callout", plate);
    sheet.draw(Panel{plate.moved({0, 5}), {0x000000, 0.4}, 18});
    sheet.draw(Panel{plate, palette::ink, 18});
    sheet.draw(Panel{plate.shrunk(2), palette::darkGold, 16});
    // The tip's base covers the plate's outline.
    const double tipY = fitsAbove ? plate.bottom() + 5 : plate.y - 5;
    sheet.picture(fitsAbove ? "pictures/calloutTipDown" : "pictures/calloutTipUp",
                  Rect::around({anchor.centre().x, tipY}, tip));

    Rect area{plate.x + padding, plate.y + padding, side, side};
    for (const CalloutButton& button : buttons) {
        sheet.button(button.name, button.picture, area, button.onTap);
        area.x += side + padding;
    }
    return plate;
}

} // namespace stapelwerk
