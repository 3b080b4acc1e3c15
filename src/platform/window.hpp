#pragma once

#include "platform/canvas.hpp"
#include "platform/input.hpp"

#include <optional>

namespace stapelwerk {

/// The game's window. The screen stays awake while it is open.
class Window {
public:
    /// Throws when there is no display.
    explicit Window(const std::filesystem::path& assets);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Canvas& canvas();
    /// The next thing that has happened, without waiting.
    std::optional<Input> poll();
    void showHandCursor(bool hand);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace stapelwerk
