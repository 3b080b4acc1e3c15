/*
 * Draws a list of drawings in order, converting stage coordinates to output pixels and taking
 * textures from the cache. paint() resets shift and crop, then visits each drawing. Shift and Crop
 * paint nothing, but change shift_, crop_ and the renderer's clip for those that follow; the
 * others test against crop_ before they draw. Upright stamps go through put(), turned ones through
 * putTurned() and copyTurned().
 */
#include "platform/painter.hpp"

#include "base/stage.hpp"

#include <algorithm>
#include <numbers>

namespace stapelwerk {
namespace {

SDL_Color toSdl(Colour colour) {
    return {static_cast<Uint8>(colour.rgb >> 16U), static_cast<Uint8>(colour.rgb >> 8U),
            static_cast<Uint8>(colour.rgb), static_cast<Uint8>(toPixel(colour.alpha * 255))};
}

SDL_FPoint toSdl(Point point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

Size sizeOf(const SDL_Rect& area) {
    return {static_cast<double>(area.w), static_cast<double>(area.h)};
}

// Tint, alpha and blend mode stay with the texture from one use to the next, so all of them are
// set each time.
SDL_Texture* tinted(const Stamp& stamp, Colour tint, bool blends = true) {
    SDL_Texture* texture = stamp.texture.get();
    const SDL_Color colour = toSdl(tint);
    SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(texture, colour.a);
    SDL_SetTextureBlendMode(texture, blends ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    return texture;
}

} // namespace

Painter::Painter(SDL_Renderer& renderer, TextureCache& textures, SDL_Texture* lens, Point origin,
                 SDL_Rect bounds)
    : renderer_(renderer), textures_(textures), lens_(lens), origin_(origin), bounds_(bounds) {}

void Painter::paint(std::span<const Drawing> drawings) {
    (*this)(Shift{});
    for (const Drawing& drawing : drawings) {
        std::visit(*this, drawing);
    }
    SDL_RenderSetClipRect(&renderer_, nullptr);
}

void Painter::operator()(const Sprite& sprite) {
    const Stamp& stamp = textures_.picture(sprite.picture, sprite.area.size());
    const Size size = sizeOf(stamp.content);
    for (int row = 0; row < sprite.rows; ++row) {
        for (int column = 0; column < sprite.columns; ++column) {
            // Copies are spaced by the stamp's whole pixel size, not by the area on the stage, so
            // that upright ones meet without gaps. The area is that of the first copy, and each
            // copy turns about its own centre.
            const Point step{column * size.width, row * size.height};
            putTurned(stamp, toOutput(sprite.area.centre()) + step, sprite.angle, sprite.tint);
        }
    }
}

void Painter::operator()(const Cutout& cutout) {
    const Stamp& stamp = textures_.picture(cutout.picture, cutout.size);
    const Size texels = sizeOf(stamp.content);
    const auto vertexAt = [&](Point corner) {
        // Corners are measured from the centre, and the texture has a border of one texel around
        // the content. With 98 texels of content, a corner at half the width gives 0.5 + 0.5 * 98
        // / 100 = 0.99, just inside the border.
        const Point texel{0.5 + corner.x / cutout.size.width * texels.width / (texels.width + 2),
                          0.5 +
                              corner.y / cutout.size.height * texels.height / (texels.height + 2)};
        return SDL_Vertex{toSdl(toOutput(cutout.pose.place(corner))), toSdl(Colour{}),
                          toSdl(texel)};
    };
    std::vector<SDL_Vertex> fan;
    for (std::size_t i = 2; i < cutout.corners.size(); ++i) {
        // Triangles that share corner 0 fill a convex outline: four corners give 0 1 2 and 0 2 3.
        for (const std::size_t corner : {std::size_t{0}, i - 1, i}) {
            fan.push_back(vertexAt(cutout.corners[corner]));
        }
    }
    if (isSeen(crop_)) {
        SDL_RenderGeometry(&renderer_, tinted(stamp, {}), fan.data(), static_cast<int>(fan.size()),
                           nullptr, 0);
    }
}

void Painter::operator()(const Text& text) {
    const Stamp& stamp = textures_.text(text);
    Point corner = Rect::around(toOutput(text.area.centre()), sizeOf(stamp.content)).corner();
    if (text.style.align == Align::left) {
        corner.x = toOutput(text.area.corner()).x;
    }
    if (text.style.hasShadow) {
        // The shadow goes first, to lie under the text. With size 28 and scale 2 it is 4 output
        // pixels lower.
        put(stamp, corner + Point{0, text.style.size / 14 * textures_.scale()}, {0x000000, 0.55});
    }
    put(stamp, corner, text.style.colour);
}

void Painter::operator()(const Panel& panel) {
    if (panel.radius > 0) {
        putTurned(textures_.roundedRectangle(panel.area.size(), panel.radius),
                  toOutput(panel.area.centre()), 0, panel.colour);
    } else if (const SDL_Rect area = toOutput(panel.area); isSeen(area)) {
        const SDL_Color colour = toSdl(panel.colour);
        SDL_SetRenderDrawColor(&renderer_, colour.r, colour.g, colour.b, colour.a);
        SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
        SDL_RenderFillRect(&renderer_, &area);
    }
}

void Painter::operator()(const Line& line) {
    // One short bar, stretched, serves every length.
    const Size cap{line.width, line.width};
    const Stamp& bar = textures_.roundedRectangle(cap, 0);
    const Point from = toOutput(line.from);
    const Point to = toOutput(line.to);
    // Leaves out the border column at each end, which stretching would draw out along the line,
    // but keeps the border rows at the sides.
    const SDL_Rect source{1, 0, bar.content.w, bar.content.h + 2};
    copyTurned(bar, source,
               Rect::around((from + to) / 2, {length(to - from), sizeOf(source).height}),
               angleOf(to - from), line.colour);
    for (const Point end : {from, to}) {
        putTurned(textures_.roundedRectangle(cap, line.width / 2), end, 0, line.colour);
    }
}

void Painter::operator()(const Photo& photo) {
    if (const SDL_Rect area = toOutput(photo.area); isSeen(area)) {
        const Stamp& stamp = textures_.photo(photo.bitmap);
        SDL_RenderCopy(&renderer_, tinted(stamp, {}), &stamp.content, &area);
    }
}

void Painter::operator()(const Lens& lens) {
    if (const SDL_Rect area = toOutput(lens.area); isSeen(area)) {
        SDL_RenderCopy(&renderer_, lens_, nullptr, &area);
    }
}

void Painter::operator()(const Shift& shift) {
    // Crop areas are shifted too, so a new shift gives up the old crop and starts again from the
    // whole stage.
    shift_ = shift.offset;
    (*this)(Crop{stage.bounds()});
}

void Painter::operator()(const Crop& crop) {
    const SDL_Rect area = toOutput(crop.area);
    // Without an overlap SDL can leave a rectangle of negative size behind. An empty one makes
    // isSeen() false for everything.
    if (SDL_IntersectRect(&area, &bounds_, &crop_) == SDL_FALSE) {
        crop_ = {};
    }
    SDL_RenderSetClipRect(&renderer_, &crop_);
}

Point Painter::toOutput(Point point) const {
    return origin_ + (point + shift_) * textures_.scale();
}

SDL_Rect Painter::toOutput(const Rect& area) const {
    const Point from = toOutput(area.corner());
    const Point to = toOutput(Point{area.right(), area.bottom()});
    const int x = toPixel(from.x);
    const int y = toPixel(from.y);
    // Both edges become whole pixels first and the size is their difference, so areas that share
    // an edge on the stage share it in the output.
    return {x, y, toPixel(to.x) - x, toPixel(to.y) - y};
}

bool Painter::isSeen(const SDL_Rect& area) const {
    return SDL_HasIntersection(&area, &crop_) == SDL_TRUE;
}

void Painter::put(const Stamp& stamp, Point corner, Colour tint) {
    const SDL_Rect area{toPixel(corner.x), toPixel(corner.y), stamp.content.w, stamp.content.h};
    if (isSeen(area)) {
        const bool blends = !stamp.isOpaque || tint.alpha < 1;
        SDL_RenderCopy(&renderer_, tinted(stamp, tint, blends), &stamp.content, &area);
    }
}

void Painter::putTurned(const Stamp& stamp, Point centre, double angle, Colour tint) {
    const Size size = sizeOf(stamp.content);
    // How far the turn moves a corner: the angle, less any full turns, times half the diagonal.
    // For 30 by 40 pixels that half is 25, so 0.01 radians move it by 0.25, and the stamp is drawn
    // upright.
    const double cornerTravel = std::abs(std::remainder(angle, 2 * std::numbers::pi)) *
                                std::hypot(size.width, size.height) / 2;
    // What is hardly turned is sharper, and much cheaper, upright.
    if (cornerTravel < 0.5) {
        put(stamp, Rect::around(centre, size).corner(), tint);
        return;
    }
    const SDL_Rect padded{0, 0, stamp.content.w + 2, stamp.content.h + 2};
    copyTurned(stamp, padded, Rect::around(centre, sizeOf(padded)), angle, tint);
}

void Painter::copyTurned(const Stamp& stamp, SDL_Rect source, Rect area, double angle,
                         Colour tint) {
    // Half the diagonal reaches the corners at any angle, so the square tested here holds the
    // turned area; one pixel more allows for rounding.
    const int reach = toPixel(std::hypot(area.width, area.height) / 2) + 1;
    const Point centre = area.centre();
    if (isSeen({toPixel(centre.x) - reach, toPixel(centre.y) - reach, 2 * reach, 2 * reach})) {
        const SDL_FRect target{static_cast<float>(area.x), static_cast<float>(area.y),
                               static_cast<float>(area.width), static_cast<float>(area.height)};
        SDL_RenderCopyExF(&renderer_, tinted(stamp, tint), &source, &target,
                          angle * 180 / std::numbers::pi, nullptr, SDL_FLIP_NONE);
    }
}

} // namespace stapelwerk
