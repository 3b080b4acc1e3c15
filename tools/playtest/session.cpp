/*
 * Feeds input to the application and steps its frames on request. Presses and moves note the
 * pointer, which is where the next glide starts. A release leaves it in place.
 */
#include "playtest/session.hpp"

#include "platform/folders.hpp"
#include "playtest/glide.hpp"

namespace stapelwerk {

// The application is built from the speaker, the store and the HTTP client, so these must stay
// declared above it.
Session::Session(const SessionOptions& options)
    : store(options.dataFolder.empty() ? "" : options.dataFolder / progressFileName, std::cerr),
      http(options.httpTimeout), screen(options.output, assetFolder()),
      application({speaker, store, http,
                   [this](const std::string& address) { openedAddresses.push_back(address); }},
                  options.settings, options.seed),
      drawEvery_(options.drawEvery) {}

void Session::openLevel(int number) {
    application.context().showLevel(number, Slide::none);
    navigator().carryOut();
}

void Session::press(Point point) {
    pointer_ = point;
    application.handle({Input::Kind::press, point});
}

void Session::move(Point point) {
    pointer_ = point;
    application.handle({Input::Kind::move, point});
}

void Session::release() {
    send(Input::Kind::release);
}

void Session::tap(Point point) {
    press(point);
    release();
}

void Session::glide(Point to, int steps) {
    // Copied, for each move overwrites pointer_.
    const Point from = pointer_;
    for (int step = 1; step <= steps; ++step) {
        move(glidePoint(from, to, step, steps));
        frames(1);
    }
}

void Session::frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        application.frame();
        // Counts across calls: with drawEvery_ at 3, calling frames(2) twice draws once, after the
        // third frame.
        if (++framesRun_ % drawEvery_ == 0) {
            draw();
        }
    }
}

const LevelView* Session::levelView() {
    return dynamic_cast<const LevelView*>(navigator().view());
}

} // namespace stapelwerk
