#include "room.hpp"

namespace stapelwerk::sounds {
namespace {

constexpr double reverbSeconds = 1.3; // To fall by 60 dB.
constexpr double wetGain = 0.08;

/// Echoes between two walls, duller with every trip.
Signal echoes(const Signal& input, std::size_t delay) {
    const double feedback = std::pow(0.001, toSeconds(delay) / reverbSeconds);
    Signal output(input.size());
    double dulled = 0.0;
    for (std::size_t i = delay; i < input.size(); ++i) {
        dulled += 0.45 * (input[i - delay] + feedback * output[i - delay] - dulled);
        output[i] = dulled;
    }
    return output;
}

/// An all-pass filter: smears single echoes into a wash without colouring them.
Signal diffuse(const Signal& input, std::size_t delay) {
    constexpr double gain = 0.6;
    Signal output(input.size());
    for (std::size_t i = 0; i < input.size(); ++i) {
        const double delayed = i < delay ? 0.0 : input[i - delay] + gain * output[i - delay];
        output[i] = delayed - gain * input[i];
    }
    return output;
}

/// The delays are primes, so that their echoes do not pile up on one pitch.
using Delays = std::array<std::size_t, 6>;

void reverberate(Signal& channel, const Delays& delays) {
    channel.resize(channel.size() + toSamples(2.0 * reverbSeconds));
    const Signal diffused = diffuse(diffuse(channel, 389), 149);
    for (const std::size_t delay : delays) {
        const Signal wet = echoes(diffused, delay);
        for (std::size_t i = 0; i < channel.size(); ++i) {
            channel[i] += wetGain * wet[i];
        }
    }
}

} // namespace

void addRoom(Stereo& sound) {
    // Each ear hears different walls, which gives the room its width.
    reverberate(sound[0], {1031, 1213, 1409, 1597, 1801, 2011});
    reverberate(sound[1], {1087, 1259, 1453, 1663, 1867, 1973});
}

} // namespace stapelwerk::sounds
