#pragma once

#include "views/music.hpp"

namespace stapelwerk {

/// The settings icon and its pop-up: sound on or off, and a way out of the screen.
class SettingsMenu {
public:
    SettingsMenu(Progress& progress, Music& music, Rect icon, Action leave);

    void composeIcon(Sheet& sheet);
    void composePopUp(Sheet& sheet);
    void composeReserve(Sheet& sheet) const;
    void frame() { lingerTimer_.tick(); }
    void close() { isOpen_ = false; }

private:
    Rect composeCalloutWith(Sheet& sheet, bool isSoundOn, Action toggle) const;
    void toggleSound();

    Progress& progress_;
    Music& music_;
    Rect icon_;
    Action leave_;
    bool isOpen_ = false;
    /// After a switch the pop-up shows the new state for a moment, and catches a double tap.
    Countdown lingerTimer_{200};
};

} // namespace stapelwerk
