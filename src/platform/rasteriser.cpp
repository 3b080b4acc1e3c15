#include "platform/rasteriser.hpp"

#include "base/utf8.hpp"
#include "platform/svg.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace stapelwerk {
namespace {

std::string shortened(std::string text, TTF_Font& font, int width) {
    int fitting = 0;
    TTF_MeasureUTF8(&font, text.c_str(), width, nullptr, &fitting);
    if (static_cast<std::size_t>(fitting) >= codePoints(text).size()) {
        return text;
    }
    const std::string ellipsis = "…";
    TTF_MeasureUTF8(&font, (ellipsis + text).c_str(), width, nullptr, &fitting);
    return firstCharacters(text, static_cast<std::size_t>(std::max(fitting - 1, 0))) + ellipsis;
}

} // namespace

Rasteriser::Rasteriser(std::filesystem::path assets) : assets_(std::move(assets)) {
    if (TTF_Init() != 0) {
        failWithSdlError("set up fonts");
    }
}

Rasteriser::~Rasteriser() {
    fonts_.clear();
    TTF_Quit();
}

Surface Rasteriser::picture(const std::string& name, int width, int height) const {
    const auto path = assets_ / (name + ".svg");
    std::ostringstream content;
    content << std::ifstream(path).rdbuf();
    return rasteriseSvg(content.str(), width, height, path);
}

Surface Rasteriser::roundedRectangle(int width, int height, int radius) {
    std::ostringstream svg;
    svg << R"(<svg viewBox="0 0 )" << width << ' ' << height << R"("><rect fill="#fff" rx=")"
        << radius << R"(" width=")" << width << R"(" height=")" << height << R"("/></svg>)";
    return rasteriseSvg(svg.str(), width, height, "a panel");
}

Surface Rasteriser::text(std::string text, int size, int width, const TextStyle& style) {
    constexpr SDL_Color white{255, 255, 255, 255};
    TTF_Font& face = fontFor(text, size);
    SDL_Surface* rendered = nullptr;
    if (style.wraps) {
        TTF_SetFontWrappedAlign(&face, style.align == Align::left ? TTF_WRAPPED_ALIGN_LEFT
                                                                  : TTF_WRAPPED_ALIGN_CENTER);
        rendered =
            TTF_RenderUTF8_Blended_Wrapped(&face, text.c_str(), white, static_cast<Uint32>(width));
    } else {
        rendered =
            TTF_RenderUTF8_Blended(&face, shortened(std::move(text), face, width).c_str(), white);
    }
    // A text without width is refused.
    return rendered == nullptr ? makeSurface(1, 1) : Surface(rendered);
}

TTF_Font& Rasteriser::font(const char* file, int size) {
    auto& cached = fonts_[file];
    if (!cached) {
        cached.reset(checked(TTF_OpenFont(file, size), "open the font " + std::string(file)));
        TTF_SetFontHinting(cached.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    }
    TTF_SetFontSize(cached.get(), size);
    return *cached;
}

// The game's own font has Latin letters only; friends' names may have others.
TTF_Font& Rasteriser::fontFor(const std::string& text, int size) {
    TTF_Font& own = font(STAPELWERK_FONT, size);
    const bool hasAll = std::ranges::all_of(codePoints(text), [&](char32_t character) {
        return character < ' ' || TTF_GlyphIsProvided32(&own, character) != 0;
    });
    return hasAll ? own : font(STAPELWERK_FALLBACK_FONT, size);
}

} // namespace stapelwerk
