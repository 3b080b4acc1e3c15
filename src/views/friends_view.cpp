/*
 * Fills the screen in steps: the timer started by the constructor triggers the request for scores,
 * their arrival fills the list and triggers the request for the profile, and that brings the
 * player's own line. compose() shows whatever has come so far.
 */
#include "views/friends_view.hpp"

#include "base/utf8.hpp"
#include "ui/palette.hpp"

namespace stapelwerk {

FriendsView::FriendsView(Context& context, FriendIds ids)
    : context_(context), ids_(std::move(ids)), share_(context), list_(context.platform.http) {
    requestTimer_.start();
}

void FriendsView::compose(Sheet& sheet) {
    share_.composeBackdrop(sheet, "High scores");
    // takeProfile() sets name, points and photo together, so the photo's presence stands for all
    // three.
    if (ownPhoto_) {
        sheet.picture("pictures/me", {40, 118, 460, 84});
        composePhoto(sheet, &*ownPhoto_, {115, 135});
        sheet.text(ownName_, {175, 131, 300, 30}, leftText(24, palette::ink));
        sheet.text(ownPoints_, {175, 161, 300, 26}, leftText(21, palette::darkWood));
    }
    list_.compose(sheet);
    if (hasNoFriends_) {
        sheet.text("No FB-Friends available!", {0, 300, stage.width, 36}, lightText(28));
    }
    share_.composeButtons(sheet, *this);
}

void FriendsView::frame() {
    share_.frame();
    if (requestTimer_.tick()) {
        request_ = context_.scores.fetchScores(ids_, [this](const auto& scores) {
            // Without scores the list stays empty, the profile is not asked for and the message
            // about missing friends does not appear.
            if (scores) {
                takeScores(*scores);
            }
        });
    }
}

void FriendsView::takeScores(const FriendScores& scores) {
    hasNoFriends_ = scores.saysNone;
    list_.show(scores.rows);
    request_ = context_.social.fetchProfile([this](const auto& profile) {
        if (profile) {
            takeProfile(*profile);
        }
    });
}

void FriendsView::takeProfile(const Profile& profile) {
    ownName_ = plainLine(profile.name);
    // The player's own points come from the progress on this device, not from the fetched scores.
    ownPoints_ = context_.progress.totalPoints();
    ownPhoto_.emplace(context_.platform.http, context_.social.pictureAddress(profile));
}

} // namespace stapelwerk
