/*
 * Turns a line's text into timed notes by walking its words with a running step count. Pitches
 * become frequencies as they are read, and bar lines take no time but check the count.
 */
#include "notation.hpp"

#include <cmath>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace stapelwerk::sounds {
namespace {

double hertzOf(const std::string& pitch) {
    static const std::regex spelling("[A-G][#b]?[0-8]");
    if (!std::regex_match(pitch, spelling)) {
        throw std::runtime_error("not a pitch: " + pitch);
    }
    // The dots stand for the black keys, so an index counts semitones above C. Eb5 gives 12 * 1 +
    // 4 - 1 - 9 = 6 semitones above A4, or 622 Hz.
    constexpr std::string_view keyboard = "C.D.EF.G.A.B";
    const int key = static_cast<int>(keyboard.find(pitch.front()));
    const int accidental = pitch[1] == '#' ? 1 : pitch[1] == 'b' ? -1 : 0;
    const int octave = pitch.back() - '0';
    const int semitonesFromA4 = 12 * (octave - 4) + key + accidental - 9;
    return 440.0 * std::exp2(semitonesFromA4 / 12.0);
}

/// Adds the notes of one word and returns its length.
int readWord(const std::string& word, int start, std::vector<Note>& notes) {
    const auto colon = word.find(':');
    const int length = colon == std::string::npos ? 1 : std::stoi(word.substr(colon + 1));
    std::istringstream chord(word.substr(0, colon));
    // The pitches of a chord share one start and length; a rest adds no note, but its length still
    // moves the count on.
    for (std::string pitch; std::getline(chord, pitch, '+');) {
        if (pitch != "-") {
            notes.push_back({start, length, hertzOf(pitch)});
        }
    }
    return length;
}

} // namespace

std::vector<Note> readNotes(const std::string& text, int bars, int stepsPerBar) {
    std::vector<Note> notes;
    int step = 0;
    int bar = 0;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (word != "|") {
            step += readWord(word, step, notes);
        } else if (step != ++bar * stepsPerBar) {
            throw std::runtime_error("bar " + std::to_string(bar) + " does not add up in " + text);
        }
    }
    // Catches whole bars missing or added, which the bar lines alone would let through.
    if (step != bars * stepsPerBar) {
        throw std::runtime_error("expected " + std::to_string(bars) + " bars in " + text);
    }
    return notes;
}

} // namespace stapelwerk::sounds
