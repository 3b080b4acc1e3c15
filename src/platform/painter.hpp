#pragma once

#include "platform/texture_cache.hpp"

#include <span>

namespace stapelwerk {

/// One pass of drawings onto the renderer's target.
class Painter {
public:
    /// The stage's corner lies at output pixel `origin`; nothing is painted outside `bounds`.
    /// `lens` holds what a Lens shows.
    Painter(SDL_Renderer& renderer, TextureCache& textures, SDL_Texture* lens, Point origin,
            SDL_Rect bounds);

    void paint(std::span<const Drawing> drawings);

    void operator()(const Sprite& sprite);
    void operator()(const Cutout& cutout);
    void operator()(const Text& text);
    void operator()(const Panel& panel);
    void operator()(const Line& line);
    void operator()(const Photo& photo);
    void operator()(const Lens& lens);
    void operator()(const Shift& shift);
    void operator()(const Crop& crop);

private:
    Point toOutput(Point point) const;
    SDL_Rect toOutput(const Rect& area) const;
    bool isSeen(const SDL_Rect& area) const;
    void put(const Stamp& stamp, Point corner, Colour tint);
    void putTurned(const Stamp& stamp, Point centre, double angle, Colour tint);
    void copyTurned(const Stamp& stamp, SDL_Rect source, Rect area, double angle, Colour tint);

    SDL_Renderer& renderer_;
    TextureCache& textures_;
    SDL_Texture* lens_;
    Point origin_;
    SDL_Rect bounds_;
    Point shift_;
    SDL_Rect crop_{};
};

} // namespace stapelwerk
