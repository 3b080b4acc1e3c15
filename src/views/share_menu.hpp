#pragma once

#include "views/score_upload.hpp"

namespace stapelwerk {

/// What the trophies and the friends' screen have in common: a backdrop with a title, a back
/// button, and the share button with its pop-up.
class ShareMenu {
public:
    explicit ShareMenu(Context& context) : context_(context), upload_(context) {}

    /// Beneath the screen's content. A tap on it closes the pop-up.
    void composeBackdrop(Sheet& sheet, std::string title);
    /// Above the screen's content.
    void composeButtons(Sheet& sheet, View& owner);
    void frame() { upload_.frame(); }

private:
    Context& context_;
    ScoreUpload upload_;
    bool isOpen_ = false;
};

} // namespace stapelwerk
