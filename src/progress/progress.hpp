#pragma once

#include "progress/reading.hpp"
#include "progress/trophies.hpp"

namespace stapelwerk {

struct Win {
    int level = 0;
    int seconds = 0;
    int points = 0;
    int stars = 0;
};

/// Everything that outlives a screen, and the keys it is stored under.
class Progress {
public:
    explicit Progress(KeyValueFile& store) : store_(store) {}

    void writeFirstSettings();
    bool wantsMenuMusic() const;
    bool isSoundOn() const;
    void toggleSound();

    /// Levels 1 to this one can be played.
    int lastOpenLevel() const;
    int stars(int level) const;
    /// The sum of all best points, as text. Writes 0 for the levels that have none.
    std::string totalPoints();

    bool wouldBeRecord(int level, int seconds) const;
    std::string recordTime(int level) const;
    /// Stores all of it, or none of it if the process dies meanwhile.
    void recordWin(const Win& win);

    void count(Trophy trophy);
    bool hasEarned(Trophy trophy) const;

private:
    Reading read(const std::string& key) const { return Reading(store_.read(key)); }

    KeyValueFile& store_;
};

} // namespace stapelwerk
