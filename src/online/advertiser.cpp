/*
 * Puts the banner picture and the game's name into the same area.
 */
#include "online/advertiser.hpp"

#include "ui/palette.hpp"

namespace stapelwerk {

void HouseAdvertiser::composeBanner(Sheet& sheet, Rect area) {
    sheet.picture("pictures/banner", area);
    sheet.text("Wendel the Box", area, lightText(21));
}

} // namespace stapelwerk
