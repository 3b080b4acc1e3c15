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
    void close() { isOpen_ = false; }

private:
    void composeCalloutWith(Sheet& sheet, bool isSoundOn, Action toggle) const;
    void toggleSound();

    Progress& progress_;
    Music& music_;
    Rect icon_;
    Action leave_;
    bool isOpen_ = false;
};

} // namespace stapelwerk
