/*
 * Drives the navigator's screens and lays the banner over what they draw. Input stops counting
 * once the navigator has no view, which is also how the end of the game is told.
 */
#include "views/application.hpp"

namespace stapelwerk {

Application::Application(Platform platform, Settings settings, std::uint64_t seed)
    : context_(std::move(platform), std::move(settings), seed) {
    context_.showHome(Slide::none);
    // hasExited() reads a missing view as the end, so the first screen is carried out here and not
    // left to a later frame.
    context_.navigator.carryOut();
}

void Application::handle(const Input& input) {
    if (hasExited()) {
        return;
    }
    if (input.kind == Input::Kind::background) {
        context_.showHome(Slide::none);
        context_.platform.speaker.stopAll();
    } else if (input.kind == Input::Kind::quit) {
        context_.exit();
    }
    // Background and quit get here too, after their own handling above.
    context_.navigator.handle(input);
}

void Application::frame() {
    context_.platform.http.poll();
    context_.navigator.frame();
}

Drawings Application::drawings() {
    Sheet sheet;
    advertiser_->composeBanner(sheet,
                               {0, stage.height, stage.width, stage.fullHeight - stage.height});
    Drawings all = context_.navigator.drawings();
    const Drawings banner = sheet.takeDrawings();
    // Appended last, so the banner lies above the drawings of the screen.
    all.insert(all.end(), banner.begin(), banner.end());
    return all;
}

void Application::draw(Canvas& canvas) {
    if (auto reserve = context_.navigator.takeReserve()) {
        canvas.prepare(std::move(*reserve));
    }
    canvas.show(drawings());
}

} // namespace stapelwerk
