#pragma once

#include "platform/drawing.hpp"
#include "platform/sdl.hpp"

#include <SDL_ttf.h>

#include <filesystem>
#include <map>

namespace stapelwerk {

/// Makes ARGB pixels of pictures, shapes and words. All sizes are output pixels.
class Rasteriser {
public:
    explicit Rasteriser(std::filesystem::path assets);
    ~Rasteriser();
    Rasteriser(const Rasteriser&) = delete;
    Rasteriser& operator=(const Rasteriser&) = delete;

    Surface picture(const std::string& name, int width, int height) const;
    /// White, to be tinted.
    static Surface roundedRectangle(int width, int height, int radius);
    /// White, to be tinted, and at most `width` wide. A wrapped text is set smaller than `size`
    /// if that is what it takes for its lines to fit into `height`.
    Surface text(std::string text, int size, int width, int height, const TextStyle& style);

private:
    /// The face and the lines at the largest size that fits.
    std::pair<TTF_Font*, std::vector<std::string>> wrapped(const std::string& text, int size,
                                                           int width, int height);
    TTF_Font& font(const char* file, int size);
    TTF_Font& fontFor(const std::string& text, int size);

    std::filesystem::path assets_;
    std::map<std::string, Owned<TTF_Font, TTF_CloseFont>> fonts_;
};

} // namespace stapelwerk
