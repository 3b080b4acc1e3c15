#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace stapelwerk::sounds {

inline constexpr int sampleRate = 44100;

/// One channel of samples; full scale is -1 to 1.
using Signal = std::vector<double>;

/// Left and right, of equal length.
using Stereo = std::array<Signal, 2>;

inline std::size_t toSamples(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

inline double toSeconds(std::size_t samples) {
    return static_cast<double>(samples) / sampleRate;
}

} // namespace stapelwerk::sounds
