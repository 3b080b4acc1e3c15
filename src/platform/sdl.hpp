/*
 * Gives SDL surfaces, textures and renderers an owner that frees them, and turns null handles into
 * exceptions carrying SDL's error text.
 */
#pragma once

#include "base/owned.hpp"

#include <SDL.h>

#include <stdexcept>
#include <string>

// SDL's handles and errors the C++ way. For this folder only.
namespace stapelwerk {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;
using Renderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;

[[noreturn]] inline void failWithSdlError(const std::string& action) {
    throw std::runtime_error("cannot " + action + ": " + SDL_GetError());
}

template <typename T>
T* checked(T* handle, const std::string& action) {
    if (handle == nullptr) {
        failWithSdlError(action);
    }
    return handle;
}

inline Surface makeSurface(int width, int height, Uint32 format = SDL_PIXELFORMAT_ARGB8888) {
    return Surface(
        checked(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format), "make a surface"));
}

/// In a surface of 32 bits a pixel.
inline Uint32* pixelAt(const SDL_Surface& surface, int x, int y) {
    // The pitch is in bytes, hence the division by 4: with a pitch of 400, row 2 starts 200 pixels
    // in. Widening y first keeps the product from overflowing an int.
    return static_cast<Uint32*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch / 4 + x;
}

inline int toPixel(double value) {
    return static_cast<int>(std::lround(value));
}

} // namespace stapelwerk
