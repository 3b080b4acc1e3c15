#pragma once

#include "voices.hpp"

#include <string>
#include <vector>

namespace stapelwerk::sounds {

/// What one instrument plays.
struct Line {
    Voice voice;
    double gain;
    double pan;        ///< From -1 (left) to 1 (right).
    std::string notes; ///< See readNotes().
};

enum class Ending { loop, fade };

struct Tune {
    std::string name;
    Ending ending;
    int bars;
    int stepsPerBar;
    double stepsPerMinute;
    double swing;    ///< How late every second step comes, as a share of a step.
    double loudness; ///< RMS in dBFS.
    std::vector<Line> lines;
};

/// All the music of the game.
std::vector<Tune> allTunes();

} // namespace stapelwerk::sounds
