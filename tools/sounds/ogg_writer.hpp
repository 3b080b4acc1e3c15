#pragma once

#include "signal.hpp"

#include <filesystem>

namespace stapelwerk::sounds {

/// Writes the sound as Ogg Vorbis; the same sound gives the same bytes. Throws on failure.
void writeOgg(const std::filesystem::path& path, const Stereo& sound);

} // namespace stapelwerk::sounds
