/*
 * Turns the bytes of a PNG or JPEG file into a square bitmap. The signature and the declared size
 * are read from the raw bytes first, and a file goes to the image library only if they pass. The
 * decoded picture is then converted to ARGB, and its middle is scaled to the bitmap's side. A
 * refused file, a failed decoding and a failed scaling all end in null, while failing to make the
 * target surface throws.
 */
#include "platform/photo_decoder.hpp"

#include "platform/sdl.hpp"

#include <SDL_image.h>

#include <algorithm>

namespace stapelwerk {
namespace {

/// Big-endian; what lies beyond the end counts as 0.
unsigned numberAt(std::string_view file, std::size_t offset, std::size_t bytes) {
    unsigned number = 0;
    for (std::size_t i = offset; i < offset + bytes; ++i) {
        number = number << 8U | (i < file.size() ? static_cast<unsigned char>(file[i]) : 0U);
    }
    return number;
}

bool isSmallPng(std::string_view file) {
    using namespace std::string_view_literals;
    // The suffix sv keeps the zero bytes, at which a plain literal would end. Width and height
    // follow the 16 bytes compared here.
    return file.starts_with("\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv) &&
           std::max(numberAt(file, 16, 4), numberAt(file, 20, 4)) <= longestPhotoSide;
}

bool isSmallJpeg(std::string_view file) {
    if (!file.starts_with("\xFF\xD8")) {
        return false;
    }
    // Only the usual segments are skipped, so the decoder cannot meet another frame header first.
    for (std::size_t at = 2;; at += 2 + numberAt(file, at + 2, 2)) {
        // A segment's length counts its own two bytes but not the marker's: a marker at 2 with
        // length 16 puts the next one at 20. Past the end the marker reads as 0, which ends the
        // loop.
        const unsigned marker = numberAt(file, at, 2);
        if (marker >= 0xFFC0 && marker <= 0xFFC2) {
            return std::max(numberAt(file, at + 5, 2), numberAt(file, at + 7, 2)) <=
                   longestPhotoSide;
        }
        const bool isTable = marker == 0xFFC4 || marker == 0xFFDB || marker == 0xFFDD;
        const bool isNote = (marker >= 0xFFE0 && marker <= 0xFFEF) || marker == 0xFFFE;
        if (!isTable && !isNote) {
            return false;
        }
    }
}

Surface decode(std::string_view file) {
    const Owned<SDL_RWops, SDL_RWclose> source(
        SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())));
    if (isSmallPng(file)) {
        return Surface(IMG_LoadPNG_RW(source.get()));
    }
    return Surface(isSmallJpeg(file) ? IMG_LoadJPG_RW(source.get()) : nullptr);
}

} // namespace

std::shared_ptr<const Bitmap> decodePhoto(std::string_view file) {
    const Surface decoded = decode(file);
    if (!decoded) {
        return nullptr;
    }
    const Surface whole(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    const int side = std::min(decoded->w, decoded->h);
    // A picture of 800 x 600 gives side 600 and starts at x 100, y 0.
    const SDL_Rect middle{(decoded->w - side) / 2, (decoded->h - side) / 2, side, side};
    const Surface square = makeSurface(Bitmap::side, Bitmap::side);
    if (!whole || SDL_SoftStretchLinear(whole.get(), &middle, square.get(), nullptr) != 0) {
        return nullptr;
    }
    const auto* pixels = static_cast<const std::uint32_t*>(square->pixels);
    return std::make_shared<Bitmap>(
        Bitmap{{pixels, pixels + std::ptrdiff_t{Bitmap::side} * Bitmap::side}});
}

} // namespace stapelwerk
