#pragma once

#include "platform/input.hpp"

#include <SDL_events.h>

#include <optional>

namespace stapelwerk {

/// Makes one pointer of the mouse and all fingers: whichever is down first counts until it lifts.
class InputReader {
public:
    /// `window` is its size in the units of mouse events.
    std::optional<Input> read(const SDL_Event& event, Size window);

private:
    std::optional<Input> readPointer(Input::Kind kind, SDL_FingerID pointer, Point onStage);

    std::optional<SDL_FingerID> down_;
};

} // namespace stapelwerk
