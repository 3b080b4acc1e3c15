#pragma once

#include "platform/drawing.hpp"

#include <filesystem>

struct SDL_Renderer;

namespace stapelwerk {

/// Where the stage lies in an output of some size: as large as fits, in the middle.
struct Letterbox {
    explicit Letterbox(Size output);

    Point toStage(Point point) const { return (point - origin) / scale; }

    double scale;
    Point origin;
};

/// Shows frames on a renderer, which must outlive it.
class Canvas {
public:
    Canvas(SDL_Renderer& renderer, const std::filesystem::path& assets);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    /// A new screen begins: rasterises all that it may come to show, and forgets older screens.
    void prepare(Drawings reserve);
    /// Does nothing if the same frame is showing already.
    void show(Drawings frame);
    /// The output has lost what was shown on it.
    void invalidate();
    /// The device has lost the textures too.
    void reset();

    int texturesMade() const;

private:
    struct State;

    void fitOutput();
    void rasteriseReserve();
    void capture(const Drawings& frame);

    std::unique_ptr<State> state_;
};

} // namespace stapelwerk
