// What the real program costs in a real window, with the software renderer. Needs a display.

#include "benchmark/measure.hpp"
#include "platform/folders.hpp"
#include "platform/key_value_file.hpp"

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <thread>

namespace stapelwerk {
namespace {

using namespace std::chrono_literals;

/// Beside this program in the build folder.
std::filesystem::path built(const char* name) {
    return assetFolder().parent_path() / name;
}

/// A program that runs with all levels open and the sound off.
class Program {
public:
    // Must run before the program starts, which is pointed at this same folder through
    // XDG_DATA_HOME.
    static void prepareData() {
        KeyValueFile store(built("benchmark-data") / "stapelwerk" / progressFileName, std::cerr);
        store.write("sound", "aus");
        store.write("Lvl60", 1.0);
    }

    // The process splits in the initialiser, and both halves run the body. The child sees 0, sets
    // up its own environment and becomes the named program; the parent keeps the child's id.
    Program(const char* name, const std::string& preload) : id_(fork()) {
        if (id_ == 0) {
            setenv("XDG_DATA_HOME", built("benchmark-data").c_str(), 1);
            setenv("SDL_RENDER_DRIVER", "software", 1);
            setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
            setenv("LD_PRELOAD", preload.c_str(), 1);
            execl(built(name).c_str(), name, nullptr);
            // Reached only if execl fails. _exit ends the copy at once, without running the exit
            // handlers or flushing the buffers it shares with the benchmark.
            _exit(EXIT_FAILURE);
        }
    }

    int id() const { return id_; }

    void waitForEnd() const {
        int status = 0;
        // The status is 0 only for a normal end with exit code 0, so death by a signal also counts
        // as failure.
        if (waitpid(id_, &status, 0) < 0 || status != 0) {
            throw std::runtime_error("the program has failed");
        }
    }

    // Reads the processor time of the other process before and after the wait: 0.5 seconds used in
    // 10 give 5. The time of all its threads is summed, so the result can exceed 100.
    double percentOfCoreOver(std::chrono::seconds time) const {
        clockid_t clock{};
        clock_getcpuclockid(id_, &clock);
        const auto secondsUsed = [clock] {
            timespec used{};
            clock_gettime(clock, &used);
            return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
        };
        const double before = secondsUsed();
        std::this_thread::sleep_for(time);
        return 100 * (secondsUsed() - before) / static_cast<double>(time.count());
    }

private:
    int id_;
};

void xdotool(const std::string& command, std::chrono::milliseconds thenWait) {
    // With --sync the search waits until the window is there, so this also serves to wait for the
    // start. The command is chained to the search and acts on the window found, which tap names as
    // %1.
    const std::string line =
        "xdotool search --sync --onlyvisible --name '^Wendel the Box$' " + command;
    if (std::system(line.c_str()) != 0) {
        throw std::runtime_error("failed: " + line);
    }
    std::this_thread::sleep_for(thenWait);
}

void tap(int x, int y, std::chrono::milliseconds thenWait) {
    xdotool("mousemove --window %1 " + std::to_string(x) + ' ' + std::to_string(y) + " click 1",
            thenWait);
}

void launchAgainstEmptyWindow(benchmark::State& state) {
    Program::prepareData();
    // The preloaded library ends either program with code 0 at its first frame, so the time runs
    // from the fork to that frame.
    const auto launch = [](const char* name) {
        return millisecondsFor(
            [&] { Program(name, built("exit-at-first-frame.so")).waitForEnd(); });
    };
    std::vector<double> empty;
    std::vector<double> game;
    while (state.KeepRunning()) {
        // The two launches alternate, so that a slow spell of the machine falls on both.
        empty.push_back(launch("empty-window"));
        game.push_back(launch("stapelwerk"));
    }
    state.counters["game_ms"] = quantile(game, 0.5);
    state.counters["ratio"] = quantile(game, 0.5) / quantile(empty, 0.5);
}
// An odd count gives a true median, here the 11th of 21 sorted times.
BENCHMARK(launchAgainstEmptyWindow)->Iterations(21);

void restAndMemory(benchmark::State& state) {
    Program::prepareData();
    while (state.KeepRunning()) {
        // No library is preloaded here, so the program runs on until it is told to stop.
        const Program game("stapelwerk", "");
        xdotool("windowfocus", 1s);
        tap(270, 760, 2s);
        state.counters["menu_%"] = game.percentOfCoreOver(10s);
        // Level 24, whose hover boxes never sleep; then one with a bomb, and the heaviest.
        tap(480, 366, 25s);
        state.counters["level_%"] = game.percentOfCoreOver(10s);
        // Each round leaves the open level with Escape and taps the tile of the next.
        for (const auto& [x, y] : {std::pair{228, 534}, {396, 434}}) {
            xdotool("windowfocus key Escape", 1s);
            tap(x, y, 3s);
        }
        // The peak covers everything since the start. It must be read before the process ends,
        // because its entry in /proc goes with it.
        state.counters["peak_MiB"] = mebibytes(game.id(), "VmHWM:");
        // SDL turns this signal into a quit event, so the program can end with code 0, as
        // waitForEnd demands.
        kill(game.id(), SIGTERM);
        game.waitForEnd();
    }
}
BENCHMARK(restAndMemory)->Iterations(1);

} // namespace
} // namespace stapelwerk
