/*
 * Makes surfaces of SVG pictures, rounded panels and texts. Panels are written as SVG and take the
 * same way as picture files. For a text, a face is chosen by its characters; then the text is
 * either cut with an ellipsis or wrapped at a shrinking size. Opened fonts are shared by all calls
 * and resized on each request.
 */
#include "platform/rasteriser.hpp"

#include "base/utf8.hpp"
#include "platform/line_breaks.hpp"
#include "platform/svg.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace stapelwerk {
namespace {

std::string shortened(std::string text, TTF_Font& font, int width) {
    int fitting = 0;
    TTF_MeasureUTF8(&font, text.c_str(), width, nullptr, &fitting);
    // The measured count is in characters, not bytes, so the text is counted in code points too.
    if (static_cast<std::size_t>(fitting) >= codePoints(text).size()) {
        return text;
    }
    const std::string ellipsis = "…";
    // Measured with the ellipsis in front to reserve its width. If 8 characters fit now, one is
    // the ellipsis and 7 of the text are kept. The max stops a count of -1 from becoming a huge
    // unsigned number.
    TTF_MeasureUTF8(&font, (ellipsis + text).c_str(), width, nullptr, &fitting);
    return firstCharacters(text, static_cast<std::size_t>(std::max(fitting - 1, 0))) + ellipsis;
}

std::vector<std::string> linesOf(const std::string& text, TTF_Font& font, int width) {
    return breakIntoLines(text, [&](const std::string& line) {
        int extent = 0;
        int count = 0;
        TTF_MeasureUTF8(&font, line.c_str(), width, &extent, &count);
        return static_cast<std::size_t>(count);
    });
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += (text.empty() ? "" : "\n") + line;
    }
    return text;
}

} // namespace

Rasteriser::Rasteriser(std::filesystem::path assets) : assets_(std::move(assets)) {
    if (TTF_Init() != 0) {
        failWithSdlError("set up fonts");
    }
}

Rasteriser::~Rasteriser() {
    // Fonts must be closed while SDL_ttf still runs; left to the member's own destructor, they
    // would be closed after TTF_Quit.
    fonts_.clear();
    TTF_Quit();
}

Surface Rasteriser::picture(const std::string& name, int width, int height) const {
    const auto path = assets_ / (name + ".svg");
    std::ostringstream content;
    // A missing file leaves the content empty, and rasteriseSvg then throws with the path in its
    // message.
    content << std::ifstream(path).rdbuf();
    return rasteriseSvg(content.str(), width, height, path);
}

Surface Rasteriser::roundedRectangle(int width, int height, int radius) {
    std::ostringstream svg;
    svg << R"(<svg viewBox="0 0 )" << width << ' ' << height << R"("><rect fill="#fff" rx=")"
        << radius << R"(" width=")" << width << R"(" height=")" << height << R"("/></svg>)";
    return rasteriseSvg(svg.str(), width, height, "a panel");
}

Surface Rasteriser::text(std::string text, int size, int width, int height,
                         const TextStyle& style) {
    constexpr SDL_Color white{255, 255, 255, 255};
    SDL_Surface* rendered = nullptr;
    if (style.wraps) {
        const auto [face, lines] = wrapped(text, size, width, height);
        TTF_SetFontWrappedAlign(face, style.align == Align::left ? TTF_WRAPPED_ALIGN_LEFT
                                                                 : TTF_WRAPPED_ALIGN_CENTER);
        // A width of 0 breaks only where the lines already end.
        rendered = TTF_RenderUTF8_Blended_Wrapped(face, joined(lines).c_str(), white, 0);
    } else {
        TTF_Font& face = fontFor(text, size);
        rendered =
            TTF_RenderUTF8_Blended(&face, shortened(std::move(text), face, width).c_str(), white);
    }
    // A text without width is refused.
    return rendered == nullptr ? makeSurface(1, 1) : Surface(rendered);
}

std::pair<TTF_Font*, std::vector<std::string>>
Rasteriser::wrapped(const std::string& text, int size, int width, int height) {
    // Three lines of 20 pixels need 60, so with a height of 50 the next smaller size is tried.
    // Size 1 is taken whatever the height, which ends the loop; the first size must therefore be
    // at least 1.
    for (;; --size) {
        TTF_Font& face = fontFor(text, size);
        std::vector<std::string> lines = linesOf(text, face, width);
        if (size == 1 || static_cast<int>(lines.size()) * TTF_FontLineSkip(&face) <= height) {
            return {&face, std::move(lines)};
        }
    }
}

TTF_Font& Rasteriser::font(const char* file, int size) {
    auto& cached = fonts_[file];
    // If opening throws, the empty entry stays and the next call tries again.
    if (!cached) {
        cached.reset(checked(TTF_OpenFont(file, size), "open the font " + std::string(file)));
        TTF_SetFontHinting(cached.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    }
    // One handle serves all sizes of a file, so a face returned earlier changes size with this
    // call. It must be used before the next request for that file.
    TTF_SetFontSize(cached.get(), size);
    return *cached;
}

// The game's own font has Latin letters only; friends' names may have others.
TTF_Font& Rasteriser::fontFor(const std::string& text, int size) {
    TTF_Font& own = font(STAPELWERK_FONT, size);
    // Control characters such as line breaks need no glyph. A single missing glyph moves the whole
    // text to the fallback font, so that faces are not mixed within it.
    const bool hasAll = std::ranges::all_of(codePoints(text), [&](char32_t character) {
        return character < ' ' || TTF_GlyphIsProvided32(&own, character) != 0;
    });
    return hasAll ? own : font(STAPELWERK_FALLBACK_FONT, size);
}

} // namespace stapelwerk
