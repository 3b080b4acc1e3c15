/*
 * Renders an SVG document into one ARGB surface. The viewBox is read from the text and cut into
 * horizontal bands; each band is drawn from its own copy of the document with a narrower viewBox,
 * then converted into its rows of the shared surface. The calling thread draws the top band itself
 * and then waits for the others.
 */
#include "platform/svg.hpp"

#include "base/geometry.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <future>
#include <sstream>
#include <vector>

namespace stapelwerk {
namespace {

Rect viewBoxOf(const std::string& svg, const std::string& name) {
    const std::string_view attribute = "viewBox=\"";
    const std::size_t start = svg.find(attribute);
    // Without a viewBox the stream is empty, so the reading below fails and throws. Commas between
    // the numbers make it fail as well.
    std::istringstream numbers(start == std::string::npos ? ""
                                                          : svg.substr(start + attribute.size()));
    Rect box;
    if (!(numbers >> box.x >> box.y >> box.width >> box.height)) {
        throw std::runtime_error("cannot read the picture " + name);
    }
    return box;
}

Surface rasterisePart(std::string svg, Rect part, int width, int height, const std::string& name) {
    // Of two attributes with one name the reader takes the later. Left to keep the proportions,
    // it would leave a half-covered edge, which shows as a seam.
    std::ostringstream attributes;
    attributes << " width='" << width << "' height='" << height << "' viewBox='" << part.x << ' '
               << part.y << ' ' << part.width << ' ' << part.height
               << "' preserveAspectRatio='none'";
    svg.insert(std::min(svg.find('>', svg.find("<svg")), svg.size()), attributes.str());

    const Owned<SDL_RWops, SDL_RWclose> source(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
    // The two zeros leave the size to the width and height just inserted.
    return Surface(checked(IMG_LoadSizedSVG_RW(source.get(), 0, 0), "draw " + name));
}

} // namespace

// A backdrop would take most of a frame, so large pictures are made in bands, a thread each.
Surface rasteriseSvg(const std::string& svg, int width, int height, const std::string& name) {
    constexpr int mostBands = 8;
    constexpr int leastPixelsInBand = 20'000;
    // For 1920 x 1080 this is max(135, 10) + 1 = 136 rows, which makes 8 bands, the last of 128
    // rows. For 64 x 64 it is 313, so one band does and no thread is started. The width must not
    // be 0.
    const int bandHeight = std::max(height / mostBands, leastPixelsInBand / width) + 1;

    const Rect box = viewBoxOf(svg, name);
    const double unitsInRow = box.height / height;
    Surface whole = makeSurface(width, height);
    const auto rasteriseBand = [&](int top) {
        const int rows = std::min(bandHeight, height - top);
        const Rect part{box.x, box.y + top * unitsInRow, box.width, rows * unitsInRow};
        const Surface band = rasterisePart(svg, part, width, rows, name);
        // Bands write to separate rows of the surface, so the threads need no lock.
        SDL_ConvertPixels(width, rows, band->format->format, band->pixels, band->pitch,
                          whole->format->format, pixelAt(*whole, 0, top), whole->pitch);
    };

    // Declared after what the bands refer to: if the top band throws, the futures wait for their
    // threads before those locals are destroyed.
    std::vector<std::future<void>> others;
    for (int top = bandHeight; top < height; top += bandHeight) {
        others.push_back(std::async(std::launch::async, rasteriseBand, top));
    }
    rasteriseBand(0);
    for (std::future<void>& band : others) {
        // Passes on an exception thrown in the band's thread.
        band.get();
    }
    return whole;
}

} // namespace stapelwerk
