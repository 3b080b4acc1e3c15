#pragma once

#include "solver/outlook.hpp"

#include <chrono>

namespace stapelwerk::solver {

struct Task {
    int level = 1;
    std::chrono::seconds time{60};
    std::uint64_t seed = 1;
    bool usesBomb = false;
};

struct Solution {
    std::string script;
    Outlook outlook;
};

/// The best win found in the task's time.
std::optional<Solution> search(const Task& task);

} // namespace stapelwerk::solver
