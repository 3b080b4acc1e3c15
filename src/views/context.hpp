#pragma once

#include "base/random.hpp"
#include "online/score_client.hpp"
#include "platform/platform.hpp"
#include "progress/progress.hpp"
#include "ui/navigator.hpp"

namespace stapelwerk {

/// What all screens share, and the ways from one to another.
struct Context {
    Context(Platform machine, Settings ofBuild, std::uint64_t seed);

    void showHome(Slide slide);
    void showLevels(Slide slide);
    void showLevel(int number, Slide slide);
    void showTrophies();
    void showFriends(const FriendIds& ids);
    void exit();

    Platform platform;
    const Settings settings;
    Random random;
    Progress progress{platform.store};
    SocialClient social{platform.http, settings};
    ScoreClient scores{platform.http, settings};
    Navigator navigator; // Last: its view uses all of the above until it ends.
};

} // namespace stapelwerk
