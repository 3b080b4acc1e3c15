/*
 * Looks for a winning script until the time is up. Each round starts from a random part of the
 * best plan and extends it step by step, trying many moves in forked processes and keeping the
 * best one. A plan holds seeds rather than positions, so a position is reached by replaying its
 * moves on a new Player. That works only while the same seeds lead to the same game.
 */
#include "solver/search.hpp"

#include "solver/moves.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <system_error>

namespace stapelwerk::solver {
namespace {

/// A physics world cannot be copied, but a process can: `trial` runs in a copy of this one.
Outlook inCopyOfProcess(auto trial) {
    std::array<int, 2> ends{};
    const pid_t child = pipe(ends.data()) == 0 ? fork() : -1;
    if (child < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot start a trial");
    }
    if (child == 0) {
        const Outlook outlook = trial();
        // The outlook crosses the pipe as raw bytes, so it must stay free of pointers, strings and
        // the like. _exit skips the cleanup and the flushing of buffers that belong to the parent.
        _exit(write(ends[1], &outlook, sizeof outlook) < 0 ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    // While the parent held this end open, read would wait forever for a child that died without
    // an answer.
    close(ends[1]);
    Outlook outlook;
    const bool isAnswered = read(ends[0], &outlook, sizeof outlook) == sizeof outlook;
    close(ends[0]);
    // Reaps the child; otherwise finished processes would pile up, one for each trial.
    waitpid(child, nullptr, 0);
    if (!isAnswered) {
        throw std::runtime_error("a trial has crashed");
    }
    return outlook;
}

struct Step {
    std::uint64_t move = 0;
    Outlook outlook;
};

using Plan = std::vector<Step>;

/// Greedy: tries many moves and keeps the best; when stuck, takes some back or starts over.
class Search {
public:
    explicit Search(const Task& task) : task_(task), random_(task.seed) {}

    std::optional<Solution> run() {
        while (hasTime()) {
            Plan plan = bestPlan_;
            // Starts from nothing 40% of the time, otherwise from a random beginning of the plan
            // that lacks at least its last step.
            plan.resize(plan.empty() || random_.chance(0.4) ? 0 : random_.below(plan.size()));
            // Varies how much haste counts. At 0.01, 100 more frames weigh as much as 1 of
            // progress.
            costOfFrame_ = random_.between(0.001, best_ ? 0.015 : 0.004);
            pursue(plan);
        }
        return best_;
    }

private:
    bool hasTime() const { return std::chrono::steady_clock::now() < deadline_; }
    double valueOf(const Outlook& outlook) const {
        return outlook.progress - costOfFrame_ * outlook.frames;
    }

    void replay(Player& player, const Plan& plan) const {
        for (const Step& step : plan) {
            makeMove(player, step.move, task_.usesBomb);
        }
    }

    void pursue(Plan plan) {
        constexpr int patience = 25;
        double peak = 0;
        for (int fruitless = 0; fruitless < patience && hasTime(); ++fruitless) {
            const Step step = bestStepAfter(plan);
            const double gain =
                plan.empty() ? 1 : step.outlook.progress - plan.back().outlook.progress;
            if (step.outlook.wins) {
                plan.push_back(step);
                keepIfBest(plan);
                return;
            }
            // A slower win earns no more points and cannot be stiller, so going on is pointless.
            if (best_ && best_->outlook.standsStill &&
                step.outlook.frames > best_->outlook.frames) {
                return;
            }
            if (gain > 0.1) {
                plan.push_back(step);
            } else if (random_.chance(0.3)) {
                // Takes back one to three steps, but no more than there are, as the unsigned size
                // would wrap around.
                plan.resize(plan.size() - std::min(plan.size(), 1 + random_.below(3)));
            }
            // Only a clear rise above the peak renews the patience, so regaining what was taken
            // back does not.
            if (step.outlook.progress > peak + 0.3) {
                peak = step.outlook.progress;
                fruitless = 0;
            }
        }
    }

    Step bestStepAfter(const Plan& plan) {
        constexpr int trials = 100;
        Player player(task_.level);
        replay(player, plan);
        // So low that the first trial replaces it.
        Step best{.outlook = {.progress = -1e9}};
        for (int trial = 0; trial < trials; ++trial) {
            // Drawn in the parent. A draw in the child would be lost with it, and each trial would
            // make the same move.
            const std::uint64_t move = random_.below(SIZE_MAX);
            const Outlook outlook = inCopyOfProcess([&] {
                makeMove(player, move, task_.usesBomb);
                return lookAhead(player);
            });
            // As soon as one of the two wins, progress no longer matters.
            const bool isBetter = outlook.wins || best.outlook.wins
                                      ? outlook.beats(best.outlook)
                                      : valueOf(outlook) > valueOf(best.outlook);
            if (isBetter) {
                best = {move, outlook};
            }
        }
        return best;
    }

    void keepIfBest(const Plan& plan) {
        if (!best_ || plan.back().outlook.beats(best_->outlook)) {
            // The trials' scripts ended with their processes, so the plan is played again here.
            // lookAhead must run before script(), which then includes the wait for the win.
            Player player(task_.level);
            replay(player, plan);
            const Outlook outlook = lookAhead(player);
            best_ = {player.script(), outlook};
            bestPlan_ = plan;
        }
    }

    Task task_;
    Random random_;
    // Uses task_, which must therefore stay declared above it.
    std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::now() + task_.time;
    double costOfFrame_ = 0;
    Plan bestPlan_;
    std::optional<Solution> best_;
};

} // namespace

std::optional<Solution> search(const Task& task) {
    return Search(task).run();
}

} // namespace stapelwerk::solver
