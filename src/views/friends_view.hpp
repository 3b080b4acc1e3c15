/*
 * Ties the list, the share menu and the player's own line into one screen. Pointer and wheel
 * events go straight to the list, while taps run through the controls on the sheet.
 */
#pragma once

#include "views/friend_list.hpp"
#include "views/share_menu.hpp"

namespace stapelwerk {

/// The friends' high scores, under the player's own.
class FriendsView final : public View {
public:
    FriendsView(Context& context, FriendIds ids);

    std::string_view name() const override { return "friends"; }
    void compose(Sheet& sheet) override;
    void frame() override;
    void back() override { context_.showLevels(Slide::backwards); }

    // The control beneath does not matter here, as the list checks the point against its own
    // window.
    void press(Point point, const Control& /*under*/) override { list_.press(point); }
    void move(Point point) override { list_.move(point); }
    void release() override { list_.release(); }
    void scroll(double pixels) override { list_.scroll(pixels); }

private:
    void takeScores(const FriendScores& scores);
    void takeProfile(const Profile& profile);

    Context& context_;
    FriendIds ids_;
    ShareMenu share_;
    FriendList list_;
    bool hasNoFriends_ = false;
    std::string ownName_;
    std::string ownPoints_;
    std::optional<RemotePhoto> ownPhoto_;
    Countdown requestTimer_{500};
    // Holds the scores request first and then the profile request.
    HttpClient::Pending request_;
};

} // namespace stapelwerk
