/*
 * Takes a score upload through its steps: log in if necessary, fetch the profile, then send it
 * with the total points. start() picks the first step, frame() drives a login until it is over,
 * and the answers to the requests trigger the remaining steps. Composing shows a dialogue only for
 * the missing setup notice or once a login has a code to show.
 */
#include "views/score_upload.hpp"

#include "base/utf8.hpp"
#include "ui/palette.hpp"

#include <cmath>

namespace stapelwerk {
namespace {

constexpr double cardWidth = 440;
// Leaves a margin of 30 on either side of the card.
constexpr double roomWidth = cardWidth - 60;

/// A modal card with one button at its foot. Returns the room above the button.
Rect composeDialogue(Sheet& sheet, double height, const std::string& name, std::string caption,
                     Action onTap) {
    const Rect card = Rect::around({stage.halfWidth, stage.height / 2}, {cardWidth, height});
    sheet.beginPopUp();
    // Spans the whole stage beneath the card, so that the content behind the dialogue is covered
    // while it is open.
    sheet.surface("dialogue", stage.bounds());
    sheet.draw(Panel{stage.bounds(), {0x000000, 0.6}});
    sheet.draw(Panel{card, palette::ink, 22});
    sheet.draw(Panel{card.shrunk(2), palette::wood, 20});
    sheet.draw(Panel{card.shrunk(10), palette::darkWood, 14});
    sheet.draw(Panel{card.shrunk(12), palette::paper, 12});

    const Rect button = sheet.button(name, "pictures/wideButton",
                                     Rect::around({stage.halfWidth, card.bottom() - 62}, {180, 60}),
                                     std::move(onTap));
    sheet.text(std::move(caption), button.moved({0, -4}), lightText(24));
    // The room ends 104 above the card's foot and the button's top lies 92 above it, which leaves
    // a gap of 12.
    return {card.x + 30, card.y + 26, roomWidth, card.height - 130};
}

/// The height that a wrapped text in the room is likely to need, for at most `mostLines` lines.
/// The guess allows a little more than the font's capitals and digits take on average; a text
/// that needs more lines than it is given is set smaller.
double heightFor(const std::string& text, const TextStyle& style, int mostLines) {
    constexpr double emsPerCharacter = 0.7;
    constexpr double emsPerLine = 1.25;
    constexpr double air = 10;
    // Counts code points and not bytes, so that accented letters are not measured twice.
    const double length = static_cast<double>(codePoints(text).size()) * style.size;
    // At size 18, 30 characters come to 378 and fit one line of 380; 31 come to 390.6 and get two,
    // hence a height of 55. An empty text still gets one line.
    const int lines =
        std::clamp(static_cast<int>(std::ceil(length * emsPerCharacter / roomWidth)), 1, mostLines);
    return lines * style.size * emsPerLine + air;
}

} // namespace

ScoreUpload::ScoreUpload(Context& context, Action onUploaded)
    : context_(context), onUploaded_(std::move(onUploaded)) {}

void ScoreUpload::start() {
    if (!context_.settings.hasOnlineScores()) {
        showsNotice_ = true;
    } else if (context_.social.isLoggedIn()) {
        fetchProfile();
    } else {
        login_.emplace(context_.platform, context_.settings);
    }
}

void ScoreUpload::frame() {
    if (!login_) {
        return;
    }
    if (!login_->isOver()) {
        login_->frame();
        return;
    }
    // The token has to be taken before the reset destroys the login that supplies it.
    context_.social.useToken(login_->token());
    login_.reset();
    // A login that ended without success stops here, and no request is made.
    if (context_.social.isLoggedIn()) {
        fetchProfile();
    }
}

void ScoreUpload::fetchProfile() {
    profileRequest_ = context_.social.fetchProfile([this](const std::optional<Profile>& profile) {
        // Cleared whatever the outcome, so that isBusy() turns false even when no profile came.
        profileRequest_.reset();
        if (profile) {
            upload(*profile);
        }
    });
}

void ScoreUpload::upload(const Profile& profile) {
    // This request is not part of isBusy(), which ends with the profile.
    uploadRequest_ = context_.scores.upload(profile, context_.progress.totalPoints(),
                                            [this](const HttpAnswer& answer) {
                                                // The callback is optional and empty by default, so
                                                // it is tested before the call.
                                                if (answer.isOk() && onUploaded_) {
                                                    onUploaded_();
                                                }
                                            });
}

void ScoreUpload::compose(Sheet& sheet) {
    if (showsNotice_) {
        const Rect room =
            composeDialogue(sheet, 230, "close", "OK", [this] { showsNotice_ = false; });
        sheet.text("Online scores are not set up in this build.", room,
                   paragraph(26, palette::ink));
    } else if (login_ && login_->prompt()) {
        const LoginPrompt& prompt = *login_->prompt();
        const TextStyle codeStyle{.size = 44, .colour = palette::darkTeal, .wraps = true};
        const TextStyle addressStyle{.size = 18, .colour = palette::darkWood, .wraps = true};
        const double codeHeight = heightFor(prompt.code, codeStyle, 3);
        const double addressHeight = heightFor(prompt.address, addressStyle, 6);
        // The caption, the gaps and the button take 234.
        const Rect room = composeDialogue(sheet, 234 + codeHeight + addressHeight, "cancel",
                                          "Cancel", [this] { login_.reset(); });
        // Offsets count from the room's top: 76 for the caption, a gap of 8, the code, another 8,
        // then the address. With the 130 that the dialogue keeps for itself and 12 to spare, this
        // makes the 234 above.
        const auto line = [&](double y, double height) {
            return Rect{room.x, room.y + y, room.width, height};
        };
        sheet.text("To log in, enter this code in your browser:", line(0, 76),
                   paragraph(24, palette::ink));
        sheet.text(prompt.code, line(84, codeHeight), codeStyle);
        sheet.text(prompt.address, line(92 + codeHeight, addressHeight), addressStyle);
    }
}

} // namespace stapelwerk
