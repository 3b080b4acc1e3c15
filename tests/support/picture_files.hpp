/*
 * Makes picture files of a chosen format and size in memory, so that tests need no stored ones.
 */
#pragma once

#include "platform/sdl.hpp"
#include "support/temporary_folder.hpp"

#include <SDL_image.h>

#include <fstream>
#include <sstream>

namespace stapelwerk {

enum class Format { png, jpeg, bmp };

/// The bytes of a file with a red picture.
inline std::string pictureFile(Format format, int width, int height) {
    const Surface surface = makeSurface(width, height);
    SDL_FillRect(surface.get(), nullptr, 0xFFFF0000);
    // The picture takes a detour through a file, which is read back before this folder is removed
    // at the end of the function.
    const TemporaryFolder folder;
    const std::string file = folder.path / "picture";
    if (format == Format::png) {
        IMG_SavePNG(surface.get(), file.c_str());
    } else if (format == Format::jpeg) {
        IMG_SaveJPG(surface.get(), file.c_str(), 90);
    } else {
        SDL_SaveBMP(surface.get(), file.c_str());
    }
    return (std::ostringstream() << std::ifstream(file).rdbuf()).str();
}

} // namespace stapelwerk
