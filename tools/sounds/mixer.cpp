/*
 * Turns a tune's lines into one finished stereo sound. Each note is timed by its step, played by
 * the line's voice and summed into both channels, so chords and lines simply overlap. The room
 * then lengthens the channels, and only afterwards are they brought to the length of the bars.
 * Loudness comes last, since it is measured on the samples that remain.
 */
#include "mixer.hpp"

#include "notation.hpp"
#include "room.hpp"

#include <algorithm>
#include <numbers>
#include <stdexcept>

namespace stapelwerk::sounds {
namespace {

constexpr double highestPeak = -2.0; // dBFS; the lossy encoding may overshoot a little.

double fromDecibels(double decibels) {
    return std::pow(10.0, decibels / 20.0);
}

// Only odd steps are late: with a swing of 0.22 and 168 steps a minute, step 3 starts at 3.22 * 60
// / 168 = 1.15 s.
double secondsAt(const Tune& tune, int step) {
    return (step + (step % 2) * tune.swing) * 60.0 / tune.stepsPerMinute;
}

/// A player leans on the first note of a bar and goes lightly between the beats.
double accentAt(const Tune& tune, int step) {
    if (step % tune.stepsPerBar == 0) {
        return 1.0;
    }
    return step % 2 == 0 ? 0.86 : 0.74;
}

void addAt(Signal& channel, std::size_t start, const Signal& note, double gain) {
    channel.resize(std::max(channel.size(), start + note.size()));
    for (std::size_t i = 0; i < note.size(); ++i) {
        channel[start + i] += gain * note[i];
    }
}

void addLine(Stereo& sound, const Tune& tune, const Line& line) {
    // The squares of cosine and sine add up to 1, so a note keeps its power wherever it is panned;
    // pan 0 gives each side 0.71.
    const double angle = (line.pan + 1.0) * std::numbers::pi / 4.0;
    for (const Note& note : readNotes(line.notes, tune.bars, tune.stepsPerBar)) {
        const double start = secondsAt(tune, note.start);
        const double end = secondsAt(tune, note.start + note.length);
        const Signal played = line.voice(note.hertz, end - start);
        const double gain = line.gain * accentAt(tune, note.start);
        addAt(sound[0], toSamples(start), played, gain * std::cos(angle));
        addAt(sound[1], toSamples(start), played, gain * std::sin(angle));
    }
}

/// What still rings at the end is heard over the start, just as if the tune were played again.
void wrapTail(Signal& channel, std::size_t length) {
    // The modulo lets a tail longer than the tune wrap round more than once.
    for (std::size_t i = length; i < channel.size(); ++i) {
        channel[i % length] += channel[i];
    }
    channel.resize(length);
}

void fadeTail(Signal& channel, std::size_t length) {
    channel.resize(length);
    const std::size_t fade = length / 5;
    for (std::size_t i = 0; i < fade; ++i) {
        // Counts back from the last sample, which becomes 0; halfway through the fade the factor
        // is 0.25.
        const double remaining = toSeconds(i) / toSeconds(fade);
        channel[length - 1 - i] *= remaining * remaining;
    }
}

void setLoudness(Stereo& sound, const Tune& tune) {
    double energy = 0.0;
    double peak = 0.0;
    for (const Signal& channel : sound) {
        for (const double sample : channel) {
            energy += sample * sample;
            peak = std::max(peak, std::abs(sample));
        }
    }
    const double rms = std::sqrt(energy / static_cast<double>(sound.size() * sound[0].size()));
    const double gain = fromDecibels(tune.loudness) / rms;
    // At -20 dBFS the RMS is 0.1 and the limit of -2 dBFS is 0.79, so the peak may be at most 7.9
    // times the RMS.
    if (gain * peak > fromDecibels(highestPeak)) {
        throw std::runtime_error(tune.name + " peaks too high at its loudness");
    }
    for (Signal& channel : sound) {
        for (double& sample : channel) {
            sample *= gain;
        }
    }
}

} // namespace

Stereo mix(const Tune& tune) {
    Stereo sound;
    for (const Line& line : tune.lines) {
        addLine(sound, tune, line);
    }
    addRoom(sound);

    const std::size_t length = toSamples(secondsAt(tune, tune.bars * tune.stepsPerBar));
    for (Signal& channel : sound) {
        if (tune.ending == Ending::loop) {
            wrapTail(channel, length);
        } else {
            fadeTail(channel, length);
        }
    }
    setLoudness(sound, tune);
    return sound;
}

} // namespace stapelwerk::sounds
