/*
 * Keeps the settings pop-up in one of three states: closed, open, or lingering briefly after the
 * sound was switched. The owner must call frame() regularly, or the lingering would not end.
 */
#include "views/settings_menu.hpp"

#include "ui/callout.hpp"

namespace stapelwerk {

SettingsMenu::SettingsMenu(Progress& progress, Music& music, Rect icon, Action leave)
    : progress_(progress), music_(music), icon_(icon), leave_(std::move(leave)) {}

void SettingsMenu::composeIcon(Sheet& sheet) {
    sheet.button("settings", "pictures/einstellungen", icon_, [this] { isOpen_ = true; });
}

void SettingsMenu::composePopUp(Sheet& sheet) {
    if (isOpen_) {
        composeCalloutWith(sheet, progress_.isSoundOn(), [this] { toggleSound(); });
    } else if (lingerTimer_.isRunning()) {
        // The empty action makes a second tap on the sound button do nothing, and the surface laid
        // over the callout keeps it from the leave button.
        sheet.surface("closing", composeCalloutWith(sheet, progress_.isSoundOn(), {}));
    }
}

void SettingsMenu::composeReserve(Sheet& sheet) const {
    composeCalloutWith(sheet, true, {});
    composeCalloutWith(sheet, false, {});
}

Rect SettingsMenu::composeCalloutWith(Sheet& sheet, bool isSoundOn, Action toggle) const {
    return composeCallout(
        sheet, icon_,
        {{"sound", isSoundOn ? "pictures/soundAn" : "pictures/soundAus", std::move(toggle)},
         {"leave", "pictures/zurueck_btn", leave_}});
}

void SettingsMenu::toggleSound() {
    close();
    lingerTimer_.start();
    // Must come before the music restarts, because start() plays only if the sound is on by then.
    progress_.toggleSound();
    music_.stop();
    music_.start();
}

} // namespace stapelwerk
