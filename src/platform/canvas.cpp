/*
 * Draws frames onto an SDL renderer, scaled and centred in its output. Preparing and showing both
 * begin by checking the output's size: a new size forgets the shown frame, and a new scale also
 * renews the textures. A frame that differs from the shown one is painted in up to two passes,
 * first what a lens magnifies into a texture of its own, then the whole frame to the screen.
 */
#include "platform/canvas.hpp"

#include "base/stage.hpp"
#include "platform/painter.hpp"

#include <algorithm>

namespace stapelwerk {
namespace {

void clear(SDL_Renderer& renderer, Uint8 grey) {
    SDL_SetRenderDrawColor(&renderer, grey, grey, grey, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&renderer);
}

} // namespace

// The tighter direction sets the scale, and what the other has left over is split into equal
// margins, rounded down to whole pixels. The least scale of 0.05 keeps toStage from dividing by
// zero when the output has no size.
Letterbox::Letterbox(Size output)
    : scale(std::max(std::min(output.width / stage.width, output.height / stage.fullHeight), 0.05)),
      origin{std::floor((output.width - stage.width * scale) / 2),
             std::floor((output.height - stage.fullHeight * scale) / 2)} {}

struct Canvas::State {
    State(SDL_Renderer& target, const std::filesystem::path& assets)
        : renderer(target), textures(target, assets) {}

    SDL_Renderer& renderer;
    TextureCache textures;
    Texture lens;
    Size output;
    Drawings reserve;
    Drawings shown;
};

Canvas::Canvas(SDL_Renderer& renderer, const std::filesystem::path& assets)
    : state_(std::make_unique<State>(renderer, assets)) {}

Canvas::~Canvas() = default;

void Canvas::prepare(Drawings reserve) {
    state_->reserve = std::move(reserve);
    state_->textures.age();
    fitOutput();
    rasteriseReserve();
}

void Canvas::show(Drawings frame) {
    // Comes before the comparison, because a new size clears the shown frame and so lets an
    // unchanged one be redrawn.
    fitOutput();
    State& state = *state_;
    if (frame == state.shown) {
        return;
    }
    capture(frame);

    const Letterbox box(state.output);
    const SDL_Rect bounds{toPixel(box.origin.x), toPixel(box.origin.y),
                          toPixel(stage.width * box.scale), toPixel(stage.fullHeight * box.scale)};
    clear(state.renderer, 0);
    Painter(state.renderer, state.textures, state.lens.get(), box.origin, bounds).paint(frame);
    SDL_RenderPresent(&state.renderer);
    state.shown = std::move(frame);
}

void Canvas::invalidate() {
    state_->shown.clear();
}

void Canvas::reset() {
    // No letterbox has a scale of 0, so the next change of size that fitOutput sees also renews
    // the textures and the lens.
    state_->output = {};
    state_->textures.setScale(0);
}

int Canvas::texturesMade() const {
    return state_->textures.madeCount();
}

void Canvas::fitOutput() {
    State& state = *state_;
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&state.renderer, &width, &height);
    const Size output{static_cast<double>(width), static_cast<double>(height)};
    if (output == state.output) {
        return;
    }
    state.output = output;
    invalidate();
    // A window that only grows wider while its height sets the scale keeps its textures.
    if (const double scale = Letterbox(output).scale; scale != state.textures.scale()) {
        state.textures.setScale(scale);
        state.lens.reset();
        rasteriseReserve();
    }
}

void Canvas::rasteriseReserve() {
    // With empty bounds and no lens, this pass serves to fill the texture cache, not to show
    // anything.
    constexpr SDL_Rect nowhere{};
    Painter(state_->renderer, state_->textures, nullptr, {}, nowhere).paint(state_->reserve);
}

void Canvas::capture(const Drawings& frame) {
    State& state = *state_;
    const auto found = std::ranges::find_if(
        frame, [](const Drawing& drawing) { return std::holds_alternative<Lens>(drawing); });
    if (found == frame.end()) {
        return;
    }
    const Lens& lens = std::get<Lens>(*found);
    // After a change of scale there is no old picture to keep, so even a frozen lens is captured
    // again.
    if (lens.isFrozen && state.lens) {
        return;
    }
    const double scale = state.textures.scale();
    const SDL_Rect bounds{0, 0, toPixel(lens.source.width * scale),
                          toPixel(lens.source.height * scale)};
    if (!state.lens) {
        state.lens.reset(checked(SDL_CreateTexture(&state.renderer, SDL_PIXELFORMAT_RGB888,
                                                   SDL_TEXTUREACCESS_TARGET, bounds.w, bounds.h),
                                 "make the magnifier"));
        SDL_SetTextureScaleMode(state.lens.get(), SDL_ScaleModeLinear);
    }
    SDL_SetRenderTarget(&state.renderer, state.lens.get());
    clear(state.renderer, 0x10);
    // Moves the source's corner to the texture's origin: at scale 2, a corner at (100, 50) gives
    // (-200, -100). The range ends before the lens, so it does not magnify itself.
    Painter(state.renderer, state.textures, nullptr, lens.source.corner() * -scale, bounds)
        .paint({frame.begin(), found});
    SDL_SetRenderTarget(&state.renderer, nullptr);
}

} // namespace stapelwerk
