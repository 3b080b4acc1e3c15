// What frames cost, measured inside this process with the software renderer at 540 x 960.

#include "benchmark/measure.hpp"
#include "levels/catalogue.hpp"
#include "playtest/session.hpp"

#include <benchmark/benchmark.h>
#include <unistd.h>

namespace stapelwerk {
namespace {

constexpr int heaviestLevel = 29;

/// The heap's first five seconds, in which everything moves; both sides make the same steps.
void rulesAgainstBareStep(benchmark::State& state) {
    constexpr int frames = 150;
    const Level level = describeLevel(heaviestLevel);
    Random random(1);
    const auto millisecondsForAll = [](auto runFrame) {
        return millisecondsFor([&] {
            for (int frame = 0; frame < frames; ++frame) {
                runFrame();
            }
        });
    };
    double bare = 0;
    double whole = 0;
    while (state.KeepRunning()) {
        // Both are built anew in each round and outside the measured time, so the two heaps start
        // alike.
        Scene scene(level);
        Game game(level, random);
        bare += millisecondsForAll([&] { scene.world().step({6, 2}); });
        whole += millisecondsForAll([&] { game.frame(); });
    }
    // The sum is spread over 150 frames and all rounds: 300 ms in 4 rounds make 0.5 ms a step. The
    // ratio needs no such division, as both sums cover equally many frames.
    state.counters["step_ms"] = bare / frames / static_cast<double>(state.iterations());
    state.counters["ratio"] = whole / bare;
}
BENCHMARK(rulesAgainstBareStep);

/// Stirs the heap with a held piece.
void wholeFrameWithMagnifier(benchmark::State& state) {
    Session session;
    std::vector<double> times;
    while (state.KeepRunning()) {
        session.openLevel(heaviestLevel);
        // The heap has 240 frames, eight seconds, to fall before a piece is grabbed.
        session.frames(240);
        const Game& game = session.levelView()->game();
        // The camera turns the box's place in the level into one on the stage. Taking off
        // grabOffset puts the finger where the hand, and not the finger itself, meets the box.
        session.press(game.scene().pose(game.scene().actor("box7")).position + game.camera() -
                      grabOffset);
        session.frames(1);
        for (int frame = 0; frame < 300; ++frame) {
            // The finger circles at radius 130 by 1/12 radian, about 11 units, a frame. In 300
            // frames that is nearly four turns.
            session.move(Point{270, 600} + rotated({130, 0}, frame / 12.0));
            const double time = millisecondsFor([&] { session.frames(1); });
            // A frame after which the hand holds nothing is left out, as it would pull the figures
            // away from what is measured here.
            if (game.hand().isOverBody()) {
                times.push_back(time);
            }
        }
        session.release();
    }
    state.counters["median_ms"] = quantile(times, 0.5);
    state.counters["p99_ms"] = quantile(times, 0.99);
}
// Eight rounds give up to 2400 samples, so about 24 of them lie above the 99% mark.
BENCHMARK(wholeFrameWithMagnifier)->Iterations(8);

void showLevelSelect(Session& session) {
    session.application.context().showLevels(Slide::none);
    session.frames(1);
}

/// Each level as the first of a run, so that none of its pictures is at hand.
void openingALevel(benchmark::State& state) {
    std::vector<double> times;
    for (int level = 1; state.KeepRunning(); ++level) {
        Session session;
        // Start-up and the level select are finished before the clock starts. The level's first
        // frame is part of the measured time.
        showLevelSelect(session);
        times.push_back(millisecondsFor([&] {
            session.openLevel(level);
            session.frames(1);
        }));
    }
    state.counters["median_ms"] = quantile(times, 0.5);
    state.counters["worst_ms"] = quantile(times, 1);
}
// The fixed count gives one round per level and keeps level between 1 and levelCount.
BENCHMARK(openingALevel)->Iterations(levelCount);

void growthOverLevelVisits(benchmark::State& state) {
    Session session;
    const auto residentAfter = [&](int visits) {
        for (int visit = 0; visit < visits; ++visit) {
            session.openLevel(visit % levelCount + 1);
            session.frames(10);
            showLevelSelect(session);
        }
        return mebibytes(getpid(), "VmRSS:");
    };
    while (state.KeepRunning()) {
        // The first pass opens each level once, so that whatever is kept for reuse is already
        // there. Growth is counted from that point over four more passes.
        const double warm = residentAfter(levelCount);
        state.counters["MiB_after_240_more"] = residentAfter(4 * levelCount) - warm;
    }
}
// A second iteration would begin in a process that is already warm.
BENCHMARK(growthOverLevelVisits)->Iterations(1);

} // namespace
} // namespace stapelwerk
