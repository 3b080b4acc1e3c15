/*
 * Sets up the window, sound, saved progress and network, then runs the application frame by frame
 * until it has exited. A standard exception on the way ends the program with a message and a
 * failure code.
 */
#include "platform/folders.hpp"
#include "platform/frame_clock.hpp"
#include "platform/mixer.hpp"
#include "platform/window.hpp"
#include "views/application.hpp"

#include <iostream>

namespace {

void run() {
    using namespace stapelwerk;

    const std::filesystem::path assets = assetFolder();
    Window window(assets);
    Mixer mixer(assets);
    KeyValueFile store(dataFolder() / progressFileName, std::cerr);
    HttpClient http;
    // Declared last and so destroyed first, while the mixer, store and HTTP client it was given
    // still exist.
    Application application({mixer, store, http, openInSystem}, buildSettings(),
                            std::random_device{}());

    for (FrameClock clock; !application.hasExited(); clock.waitForNextFrame()) {
        // Empties the input queue first, so that the frame reacts to everything that has arrived.
        while (const auto input = window.poll()) {
            application.handle(*input);
        }
        application.frame();
        application.draw(window.canvas());
        window.showHandCursor(application.wantsHandCursor());
    }
}

} // namespace

int main() {
    try {
        run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "stapelwerk: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
