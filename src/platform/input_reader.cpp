/*
 * Turns SDL events into the game's own inputs and drops the rest. read() picks the kind and
 * converts positions from window units to stage pixels; pointer events then pass through
 * readPointer(), which remembers who is down. Releases must therefore be passed in too, or other
 * pointers stay locked out.
 */
#include "platform/input_reader.hpp"

#include "platform/canvas.hpp"

namespace stapelwerk {

std::optional<Input> InputReader::read(const SDL_Event& event, Size window) {
    using enum Input::Kind;
    constexpr SDL_FingerID mouse = -1;
    constexpr double pixelsPerNotch = 48;

    const auto onStage = [&](double x, double y) { return Letterbox(window).toStage({x, y}); };
    const auto finger = [&](Input::Kind kind) {
        const SDL_TouchFingerEvent& touch = event.tfinger;
        return readPointer(kind, touch.fingerId,
                           onStage(touch.x * window.width, touch.y * window.height));
    };
    const auto only = [](bool condition, Input::Kind kind) {
        return condition ? std::optional(Input{kind}) : std::nullopt;
    };

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) {
            return std::nullopt;
        }
        return readPointer(event.type == SDL_MOUSEBUTTONDOWN ? press : release, mouse,
                           onStage(event.button.x, event.button.y));
    case SDL_MOUSEMOTION:
        return readPointer(move, mouse, onStage(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
        // SDL counts turns away from the user as positive, so one notch that way gives a y of -48.
        return Input{scroll, {0, -pixelsPerNotch * event.wheel.y}};
    case SDL_FINGERDOWN:
        return finger(press);
    case SDL_FINGERMOTION:
        return finger(move);
    case SDL_FINGERUP:
        return finger(release);
    case SDL_KEYDOWN:
        return only(event.key.repeat == 0 && (event.key.keysym.sym == SDLK_ESCAPE ||
                                              event.key.keysym.sym == SDLK_AC_BACK),
                    back);
    case SDL_WINDOWEVENT:
        return only(event.window.event == SDL_WINDOWEVENT_MINIMIZED, background);
    case SDL_APP_WILLENTERBACKGROUND:
        return Input{background};
    default:
        return only(event.type == SDL_QUIT, quit);
    }
}

std::optional<Input> InputReader::readPointer(Input::Kind kind, SDL_FingerID pointer,
                                              Point onStage) {
    // With nothing down every pointer passes, which lets a mouse hover. While one is down, the
    // press, moves and release of another are all dropped.
    if (down_ && down_ != pointer) {
        return std::nullopt;
    }
    if (kind == Input::Kind::press) {
        down_ = pointer;
    } else if (kind == Input::Kind::release) {
        down_.reset();
    }
    return Input{kind, onStage};
}

} // namespace stapelwerk
