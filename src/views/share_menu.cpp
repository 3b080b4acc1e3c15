/*
 * Supplies the frame around a screen's content: the backdrop goes beneath it and the buttons
 * above. The share pop-up offers an upload of the score or one of two addresses to open.
 */
#include "views/share_menu.hpp"

#include "online/sharing.hpp"
#include "ui/callout.hpp"
#include "ui/palette.hpp"

namespace stapelwerk {

void ShareMenu::composeBackdrop(Sheet& sheet, std::string title) {
    sheet.picture("pictures/bg2", stage.bounds());
    sheet.surface("content", stage.bounds(), [this] { isOpen_ = false; });
    sheet.text(std::move(title), {0, 38, stage.width, 64}, lightText(44));
}

void ShareMenu::composeButtons(Sheet& sheet, View& owner) {
    constexpr Rect backButton{30, 830, 64, 64};
    constexpr Rect shareButton{446, 830, 64, 64};

    // Holds the owner by reference, so the view must outlive the composed button.
    sheet.button("back", "pictures/zurueck_btn", backButton, [&owner] { owner.back(); });
    sheet.button("share", "pictures/share", shareButton, [this] { isOpen_ = true; });
    if (isOpen_) {
        const auto opens = [this](auto addressFor) {
            // Copies the address function, since the action runs after this lambda is gone. The
            // address is built at the tap and not on composing.
            return [=, this] { context_.platform.openAddress(addressFor(context_.settings)); };
        };
        composeCallout(sheet, shareButton,
                       {{"social", "pictures/fb", [this] { upload_.start(); }},
                        {"tweet", "pictures/twitter", opens(tweetAddress)},
                        {"email", "pictures/email", opens(emailAddress)}});
    }
    // Comes last, so that its dialogues cover the buttons and the pop-up.
    upload_.compose(sheet);
}

} // namespace stapelwerk
