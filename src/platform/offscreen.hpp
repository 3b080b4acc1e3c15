#pragma once

#include "platform/canvas.hpp"

namespace stapelwerk {

/// A canvas in memory, drawn by the software renderer.
class Offscreen {
public:
    Offscreen(Size size, const std::filesystem::path& assets);
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    Canvas& canvas();
    void savePng(const std::filesystem::path& file) const;
    std::uint32_t rgbAt(int x, int y) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace stapelwerk
