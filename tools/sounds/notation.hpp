#pragma once

#include <string>
#include <vector>

namespace stapelwerk::sounds {

/// Times are counted in steps, the shortest note of a tune.
struct Note {
    int start;
    int length;
    double hertz;
};

/// Reads bars such as "C5:2 Eb5 -:1 F4+A4+C5:2 |": a pitch, a rest (-) or a chord (+), then its
/// length in steps, which is 1 if left out. Throws on a misspelt word, and unless there are `bars`
/// bars of `stepsPerBar` steps, so that a slip of the pen cannot shift one part against the others.
std::vector<Note> readNotes(const std::string& text, int bars, int stepsPerBar);

} // namespace stapelwerk::sounds
