#pragma once

#include "platform/rasteriser.hpp"

#include <functional>
#include <unordered_map>

namespace stapelwerk {

/// A texture with one clear pixel all round, which smooths its edges when it is turned.
struct Stamp {
    Texture texture;
    SDL_Rect content{};
    bool isOpaque = false;
};

/// The texture for each drawing, rasterised once at the output's scale.
class TextureCache {
public:
    TextureCache(SDL_Renderer& renderer, std::filesystem::path assets);

    double scale() const { return scale_; }
    /// Output pixels for a stage pixel. Drops all textures.
    void setScale(double scale);
    /// Drops what was used neither since the last call nor between the two before.
    void age();
    /// How many textures have been made so far.
    int madeCount() const { return madeCount_; }

    const Stamp& picture(const std::string& name, Size size);
    const Stamp& roundedRectangle(Size size, double radius);
    const Stamp& text(const Text& text);
    const Stamp& photo(const std::shared_ptr<const Bitmap>& bitmap);

private:
    struct Entry {
        Stamp stamp;
        int age = 0;
        std::shared_ptr<const Bitmap> bitmap; ///< Held, so that its address stays a unique key.
    };

    Entry& find(const std::string& key, const std::function<Surface()>& rasterise);
    int pixels(double length) const;

    SDL_Renderer& renderer_;
    Rasteriser rasteriser_;
    std::unordered_map<std::string, Entry> entries_;
    double scale_ = 0;
    int madeCount_ = 0;
};

} // namespace stapelwerk
