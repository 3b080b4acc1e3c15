/*
 * Times a piece of work on a steady clock, picks a quantile out of samples and reads memory
 * figures from /proc, for the benchmarks to make their counters from.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

// Small instruments.
namespace stapelwerk {

double millisecondsFor(auto work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// The index is rounded down: of ten values, share 0.5 gives 4.5 and so the fifth smallest, and
// share 1 the largest. There must be at least one value.
inline double quantile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

/// A memory figure of a process, by its label in /proc.
inline double mebibytes(int process, const std::string& label) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    // The label includes its colon, and the number follows it. If the process or the label is not
    // found, the stream has failed by then and the result is 0.
    for (std::string word; status >> word && word != label;) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

} // namespace stapelwerk
