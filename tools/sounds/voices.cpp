#include "voices.hpp"

#include <algorithm>
#include <initializer_list>
#include <numbers>

namespace stapelwerk::sounds {
namespace {

// Voices are sums of sines, so leaving out the high ones rules out shrillness and aliasing.
constexpr double highestHertz = 7000.0;

struct Partial {
    double ratio;
    double gain;
    double decayPerSecond;
};

/// In seconds.
struct Envelope {
    double attack;
    double held;
    double release;
};

double sine(double cycles) {
    return std::sin(2.0 * std::numbers::pi * cycles);
}

/// Rises from 0 to 1 without a corner, which would click.
double ease(double progress) {
    return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(progress, 0.0, 1.0));
}

/// Samples `wave`, a function of time that is called in order, under the envelope.
template <typename Wave>
Signal play(const Envelope& envelope, Wave wave) {
    const double end = envelope.held + envelope.release;
    Signal signal(toSamples(end));
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double time = toSeconds(i);
        signal[i] =
            wave(time) * ease(time / envelope.attack) * ease((end - time) / envelope.release);
    }
    return signal;
}

Signal ring(double hertz, const Envelope& envelope, std::initializer_list<Partial> partials) {
    return play(envelope, [&](double time) {
        double sum = 0.0;
        for (const auto& [ratio, gain, decayPerSecond] : partials) {
            if (hertz * ratio < highestHertz) {
                sum += gain * std::exp(-decayPerSecond * time) * sine(hertz * ratio * time);
            }
        }
        return sum;
    });
}

} // namespace

Signal musicBox(double hertz, double seconds) {
    // Two tines a hair apart shimmer; 6.27 is the brief "ting" of a bar clamped at one end.
    return ring(hertz, {0.003, seconds, 0.7},
                {{1, 0.8, 2.2}, {1.002, 0.2, 1.6}, {2, 0.2, 3.5}, {3, 0.06, 6}, {6.27, 0.06, 22}});
}

Signal marimba(double hertz, double seconds) {
    // Marimba bars are carved so that their overtones lie near 4 and 10 times the note.
    return ring(hertz, {0.003, seconds, 0.4},
                {{1, 1, 4.5}, {2, 0.06, 8}, {4, 0.28, 18}, {9.9, 0.05, 50}});
}

Signal pluckedBass(double hertz, double seconds) {
    // Strong overtones carry the line on a phone's speaker, which cannot play the note itself.
    return ring(hertz, {0.008, seconds, 0.12},
                {{1, 0.8, 2.2}, {2, 0.55, 3}, {3, 0.3, 4.5}, {4, 0.16, 7}, {5, 0.08, 10}});
}

Signal pad(double hertz, double seconds) {
    // The detuned pair is quieter than the centre, so the note sways but never cancels out.
    return ring(hertz, {0.4, seconds, 0.45},
                {{1, 0.7, 0.15},
                 {0.997, 0.15, 0.15},
                 {1.004, 0.15, 0.15},
                 {2.002, 0.22, 0.25},
                 {2.997, 0.08, 0.35}});
}

Signal toyHorn(double hertz, double seconds) {
    constexpr int harmonics = 8;
    double cycles = 0.0;
    return play({0.03, seconds * 0.8, seconds * 0.3}, [&](double time) {
        const double weariness = ease((time - 0.25) / 0.6);
        const double semitones = weariness * (0.6 * sine(6.5 * time) - 1.0);
        cycles += hertz * std::exp2(semitones / 12.0) / sampleRate;

        // The mute opens and closes once a note, letting the overtones in and out.
        const double openness = 0.25 + 0.45 * sine(0.5 * std::min(time / seconds, 1.0));
        double sum = 0.0;
        for (int harmonic = 1; harmonic <= harmonics; ++harmonic) {
            sum += std::pow(openness, harmonic - 1) * sine(cycles * harmonic);
        }
        return sum * (1.0 - openness);
    });
}

} // namespace stapelwerk::sounds
