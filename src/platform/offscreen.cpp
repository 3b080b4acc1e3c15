/*
 * Draws into a surface in memory with SDL's software renderer, so that a picture needs no window
 * and can be saved as PNG or read pixel by pixel.
 */
#include "platform/offscreen.hpp"

#include "platform/sdl.hpp"

#include <SDL_image.h>

namespace stapelwerk {

struct Offscreen::State {
    State(Size size, const std::filesystem::path& assets)
        : surface(makeSurface(toPixel(size.width), toPixel(size.height), SDL_PIXELFORMAT_RGB888)),
          renderer(checked(SDL_CreateSoftwareRenderer(surface.get()), "make a renderer")),
          canvas(*renderer, assets) {}

    // The order matters: the renderer draws into the surface and the canvas uses the renderer, so
    // each is made after what it needs and destroyed before it.
    Surface surface;
    Renderer renderer;
    Canvas canvas;
};

Offscreen::Offscreen(Size size, const std::filesystem::path& assets)
    : state_(std::make_unique<State>(size, assets)) {}

Offscreen::~Offscreen() = default;

Canvas& Offscreen::canvas() {
    return state_->canvas;
}

void Offscreen::savePng(const std::filesystem::path& file) const {
    if (IMG_SavePNG(state_->surface.get(), file.c_str()) != 0) {
        failWithSdlError("write " + file.string());
    }
}

std::uint32_t Offscreen::rgbAt(int x, int y) const {
    return *pixelAt(*state_->surface, x, y) & 0xFFFFFFU;
}

} // namespace stapelwerk
