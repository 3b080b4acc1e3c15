/*
 * Builds what the screens share and turns each way between them into a factory for the navigator,
 * which thus decides when the next view is made.
 */
#include "views/context.hpp"

#include "views/friends_view.hpp"
#include "views/home_view.hpp"
#include "views/level_select_view.hpp"
#include "views/level_view.hpp"
#include "views/trophies_view.hpp"

namespace stapelwerk {
namespace {

template <typename Screen>
void show(Context& context, Slide slide, auto... arguments) {
    // The arguments are captured by copy, so the ids given to showFriends may be gone before the
    // view is made. The context is captured by reference, which holds because it owns the
    // navigator.
    context.navigator.go(
        [&context, arguments...] { return std::make_unique<Screen>(context, arguments...); },
        slide);
}

} // namespace

Context::Context(Platform machine, Settings ofBuild, std::uint64_t seed)
    : platform(std::move(machine)), settings(std::move(ofBuild)), random(seed) {}

void Context::showHome(Slide slide) {
    show<HomeView>(*this, slide);
}

void Context::showLevels(Slide slide) {
    show<LevelSelectView>(*this, slide);
}

void Context::showLevel(int number, Slide slide) {
    show<LevelView>(*this, slide, number);
}

void Context::showTrophies() {
    show<TrophiesView>(*this, Slide::forwards);
}

void Context::showFriends(const FriendIds& ids) {
    show<FriendsView>(*this, Slide::forwards, ids);
}

void Context::exit() {
    // A factory that yields no view; Application::hasExited() looks for just that.
    navigator.go([] { return nullptr; }, Slide::none);
}

} // namespace stapelwerk
