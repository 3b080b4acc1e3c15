/*
 * Keeps settings, results and trophy counters under single keys of a key-value file, and reads
 * them back through Reading, which copes with missing and textual values. Levels count from 1.
 * Recording a win and summing the points each do their reads and writes inside one transaction.
 */
#include "progress/progress.hpp"

#include "base/stage.hpp"

#include <algorithm>

namespace stapelwerk {
namespace {

std::string completedKey(int level) {
    return "Lvl" + std::to_string(level);
}

std::string starsKey(int level) {
    return "punktelvl" + std::to_string(level);
}

std::string bestPointsKey(int level) {
    return "punkteFuerLevel" + std::to_string(level);
}

std::string recordTimeKey(int level) {
    return "PointsLvl" + std::to_string(level);
}

} // namespace

void Progress::writeFirstSettings() {
    store_.write("active", "yes");
    if (!read("sound").isTrue()) {
        store_.write("sound", "an");
    }
}

bool Progress::wantsMenuMusic() const {
    return read("active").is("yes");
}

bool Progress::isSoundOn() const {
    return read("sound").is("an");
}

void Progress::toggleSound() {
    const Reading sound = read("sound");
    if (sound.is("an")) {
        store_.write("sound", "aus");
    } else if (sound.is("aus")) {
        store_.write("sound", "an");
    }
}

int Progress::lastOpenLevel() const {
    for (int level = levelCount; level >= 1; --level) {
        if (const Reading flag = read(completedKey(level)); flag.isTrue()) {
            // A 1 opens the next level too, so 5 completed gives 6, capped at the last level; any
            // other true value opens just its own.
            return std::min(flag.text() == "1" ? level + 1 : level, levelCount);
        }
    }
    return 1;
}

int Progress::stars(int level) const {
    const Reading rating = read(starsKey(level));
    int stars = 3;
    // Only an exact 3, 2 or 1 counts; anything else, such as a missing rating or a 5, runs down to
    // 0.
    while (stars > 0 && !rating.equals(stars)) {
        --stars;
    }
    return stars;
}

std::string Progress::totalPoints() {
    double total = 0;
    store_.transaction([&] {
        for (int level = 1; level <= levelCount; ++level) {
            const Reading best = read(bestPointsKey(level));
            // The text check spares a stored number 0, which is not true either, from being
            // written again.
            if (!best.isTrue() && best.text() != "0") {
                store_.write(bestPointsKey(level), 0.0);
            }
            total += best.wholeNumber().value_or(0);
        }
    });
    return decimalText(total);
}

bool Progress::wouldBeRecord(int level, int seconds) const {
    const auto record = read(recordTimeKey(level)).wholeNumber();
    return !record || *record > seconds;
}

std::string Progress::recordTime(int level) const {
    return read(recordTimeKey(level)).text();
}

void Progress::recordWin(const Win& win) {
    const auto stored = [this](const std::string& key) {
        return read(key).wholeNumber().value_or(0);
    };
    store_.transaction([&] {
        count(trophy::winner);
        if (win.seconds > trophy::slowSeconds) {
            count(trophy::slowest);
        }
        if (win.seconds < trophy::fastSeconds) {
            count(trophy::fastest);
        }
        if (wouldBeRecord(win.level, win.seconds)) {
            // The best points move only with a record time: a faster run of 300 points leaves a
            // best of 500 but still lowers the time.
            const std::string best = bestPointsKey(win.level);
            store_.write(best, std::max<double>(win.points, stored(best)));
            store_.write(recordTimeKey(win.level), static_cast<double>(win.seconds));
        }
        if (win.stars > stored(starsKey(win.level))) {
            store_.write(starsKey(win.level), static_cast<double>(win.stars));
        }
        // Every win adds here, replays too, unlike totalPoints(), which sums one best per level.
        store_.write("pointsGesamt", stored("pointsGesamt") + win.points);
        store_.write(completedKey(win.level), 1.0);
    });
}

void Progress::count(Trophy trophy) {
    const double counted = read(trophy.key).number();
    // A text that reads as no number would stay not-a-number after adding, so the count starts
    // over at 1.
    store_.write(trophy.key, std::isnan(counted) ? 1 : counted + 1);
}

bool Progress::hasEarned(Trophy trophy) const {
    return read(trophy.key).exceeds(trophy.threshold);
}

} // namespace stapelwerk
