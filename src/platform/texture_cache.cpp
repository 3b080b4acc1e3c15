#include "platform/texture_cache.hpp"

#include <algorithm>
#include <span>

namespace stapelwerk {
namespace {

std::string keyOf(std::string name, auto... numbers) {
    ((name += '/' + std::to_string(numbers)), ...);
    return name;
}

Stamp makeStamp(SDL_Renderer& renderer, SDL_Surface& source) {
    const Surface padded = makeSurface(source.w + 2, source.h + 2);
    SDL_Rect content{1, 1, source.w, source.h};
    SDL_SetSurfaceBlendMode(&source, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(&source, nullptr, padded.get(), &content);

    const std::span pixels(static_cast<const Uint32*>(padded->pixels),
                           static_cast<std::size_t>(padded->w) *
                               static_cast<std::size_t>(padded->h));
    const auto solid = std::ranges::count_if(pixels, [](Uint32 p) { return p >= 0xFE000000; });

    Texture texture(
        checked(SDL_CreateTextureFromSurface(&renderer, padded.get()), "make a texture"));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return {std::move(texture), content, solid == std::ptrdiff_t{source.w} * source.h};
}

} // namespace

TextureCache::TextureCache(SDL_Renderer& renderer, std::filesystem::path assets)
    : renderer_(renderer), rasteriser_(std::move(assets)) {}

void TextureCache::setScale(double scale) {
    scale_ = scale;
    entries_.clear();
    rasteriser_.closeFonts();
}

void TextureCache::age() {
    for (auto& [key, entry] : entries_) {
        ++entry.age;
    }
    std::erase_if(entries_, [](const auto& keyed) { return keyed.second.age > 2; });
}

int TextureCache::pixels(double length) const {
    return std::max(toPixel(length * scale_), 1);
}

TextureCache::Entry& TextureCache::find(const std::string& key,
                                        const std::function<Surface()>& rasterise) {
    Entry& entry = entries_[key];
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
    const int corner = toPixel(radius * scale_);
    const auto rasterise = [&] { return Rasteriser::roundedRectangle(width, height, corner); };
    return find(keyOf("panel", width, height, corner), rasterise).stamp;
}

const Stamp& TextureCache::text(const Text& text) {
    const TextStyle& style = text.style;
    const int size = pixels(style.size);
    const int width = pixels(text.area.width);
    const auto rasterise = [&] { return rasteriser_.text(text.text, size, width, style); };
    const std::string key =
        keyOf("text/" + text.text, size, width, style.wraps, static_cast<int>(style.align));
    return find(key, rasterise).stamp;
}

const Stamp& TextureCache::photo(const std::shared_ptr<const Bitmap>& bitmap) {
    Entry& entry = find(keyOf("photo", reinterpret_cast<std::uintptr_t>(bitmap.get())), [&] {
        Surface surface = makeSurface(Bitmap::side, Bitmap::side);
        std::ranges::copy(bitmap->pixels, static_cast<Uint32*>(surface->pixels));
        return surface;
    });
    entry.bitmap = bitmap;
    return entry.stamp;
}

} // namespace stapelwerk
