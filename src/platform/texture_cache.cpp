/*
 * Keeps textures under text keys made of the kind of drawing and its size in pixels. The public
 * lookups convert stage lengths to pixels, build the key and hand find a function that rasterises,
 * which is called if no texture is there yet. The scale starts at 0, so setScale has to come
 * before the first lookup. A returned stamp lives in the map and must not be used once setScale or
 * age has dropped it.
 */
#include "platform/texture_cache.hpp"

#include <algorithm>
#include <span>

namespace stapelwerk {
namespace {

// keyOf("panel", 40, 20, 4) gives "panel/40/20/4".
std::string keyOf(std::string name, auto... numbers) {
    ((name += '/' + std::to_string(numbers)), ...);
    return name;
}

bool isOpaque(const SDL_Surface& surface) {
    for (int y = 0; y < surface.h; ++y) {
        const std::span row(pixelAt(surface, 0, y), static_cast<std::size_t>(surface.w));
        // An alpha of 254 still counts as opaque: 0xFE000000 passes, 0xFDFFFFFF does not.
        if (std::ranges::any_of(row, [](Uint32 argb) { return argb < 0xFE000000; })) {
            return false;
        }
    }
    return true;
}

Stamp makeStamp(SDL_Renderer& renderer, const SDL_Surface& source) {
    const int width = source.w + 2;
    const int height = source.h + 2;
    Texture texture(checked(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888,
                                              SDL_TEXTUREACCESS_STATIC, width, height),
                            "make a texture"));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);

    // A new texture's pixels are undefined, so the border has to be written. One buffer as long as
    // the longer side serves all four edges; for the upright ones a row is a single pixel of 4
    // bytes.
    const std::vector<Uint32> clear(static_cast<std::size_t>(std::max(width, height)));
    for (const SDL_Rect& edge : {SDL_Rect{0, 0, width, 1},
                                 {0, height - 1, width, 1},
                                 {0, 0, 1, height},
                                 {width - 1, 0, 1, height}}) {
        SDL_UpdateTexture(texture.get(), &edge, clear.data(), edge.w * 4);
    }
    const SDL_Rect content{1, 1, source.w, source.h};
    // The pixels are copied unconverted, so the source must be ARGB8888 like the texture.
    SDL_UpdateTexture(texture.get(), &content, source.pixels, source.pitch);
    return {std::move(texture), content, isOpaque(source)};
}

} // namespace

TextureCache::TextureCache(SDL_Renderer& renderer, std::filesystem::path assets)
    : renderer_(renderer), rasteriser_(std::move(assets)) {}

void TextureCache::setScale(double scale) {
    scale_ = scale;
    entries_.clear();
}

void TextureCache::age() {
    for (auto& [key, entry] : entries_) {
        ++entry.age;
    }
    // A use sets the age to 0. Three calls without another use make it 1, 2 and 3, and the third
    // drops the entry.
    std::erase_if(entries_, [](const auto& keyed) { return keyed.second.age > 2; });
}

int TextureCache::pixels(double length) const {
    // Never 0, since rasteriseSvg divides by the width: a length of 0.2 at scale 2 rounds to 0 and
    // becomes 1.
    return std::max(toPixel(length * scale_), 1);
}

TextureCache::Entry& TextureCache::find(const std::string& key,
                                        const std::function<Surface()>& rasterise) {
    Entry& entry = entries_[key];
    // Also true for an entry left empty because rasterising threw, so that is tried again.
    if (!entry.stamp.texture) {
        entry.stamp = makeStamp(renderer_, *rasterise());
        ++madeCount_;
    }
    entry.age = 0;
    return entry;
}

const Stamp& TextureCache::picture(const std::string& name, Size size) {
    const int width = pixels(size.width);
    const int height = pixels(size.height);
    const auto rasterise = [&] { return rasteriser_.picture(name, width, height); };
    return find(keyOf(name, width, height), rasterise).stamp;
}

const Stamp& TextureCache::roundedRectangle(Size size, double radius) {
    const int width = pixels(size.width);
    const int height = pixels(size.height);
    // Not raised to 1 as lengths are: a radius of 0 keeps the corners square.
    const int corner = toPixel(radius * scale_);
    const auto rasterise = [&] { return Rasteriser::roundedRectangle(width, height, corner); };
    return find(keyOf("panel", width, height, corner), rasterise).stamp;
}

const Stamp& TextureCache::text(const Text& text) {
    const TextStyle& style = text.style;
    const int size = pixels(style.size);
    const int width = pixels(text.area.width);
    const int height = pixels(text.area.height);
    const auto rasterise = [&] { return rasteriser_.text(text.text, size, width, height, style); };
    const std::string key =
        keyOf("text/" + text.text, size, width, height, style.wraps, static_cast<int>(style.align));
    return find(key, rasterise).stamp;
}

const Stamp& TextureCache::photo(const std::shared_ptr<const Bitmap>& bitmap) {
    // The key needs no size, as a photo's surface has the bitmap's own side at any scale.
    Entry& entry = find(keyOf("photo", reinterpret_cast<std::uintptr_t>(bitmap.get())), [&] {
        Surface surface = makeSurface(Bitmap::side, Bitmap::side);
        std::ranges::copy(bitmap->pixels, pixelAt(*surface, 0, 0));
        return surface;
    });
    entry.bitmap = bitmap;
    return entry.stamp;
}

} // namespace stapelwerk
