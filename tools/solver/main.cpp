/*
 * Reads a level, a time limit, a seed and a file name from the command line, has the search look
 * for a win and writes its script to the file. The summary goes on top behind a '#', which the
 * playtest reader drops as a comment. Failures travel as exceptions to main, which prints them and
 * returns a failing exit code.
 */
#include "solver/search.hpp"

#include <fstream>
#include <iostream>

namespace {

using namespace stapelwerk;

void run(std::vector<std::string> arguments) {
    solver::Task task;
    // Taken out before the count, so the option may stand anywhere.
    task.usesBomb = std::erase(arguments, "--bomb") > 0;
    if (arguments.size() != 4) {
        throw std::invalid_argument("usage: [--bomb] LEVEL SECONDS SEED FILE");
    }
    task.level = std::stoi(arguments[0]);
    task.time = std::chrono::seconds(std::stoi(arguments[1]));
    task.seed = std::stoull(arguments[2]);

    const auto solution = solver::search(task);
    if (!solution) {
        throw std::runtime_error("no win found for level " + arguments[0]);
    }
    const solver::Outlook& win = solution->outlook;
    const std::string summary = "Level " + arguments[0] + ": " +
                                std::to_string(win.frames / framesPerSecond) + " s, sure of " +
                                std::to_string(win.sureStars) + " of 3 stars" +
                                (win.standsStill ? ", all at rest" : "");
    // Flushed within the condition, so that a failed write shows before the summary is printed.
    if (!(std::ofstream(arguments[3]) << "# " << summary << '\n'
                                      << solution->script << std::flush)) {
        throw std::runtime_error("cannot write " + arguments[3]);
    }
    std::cout << summary << '\n';
}

} // namespace

int main(int argc, char** argv) {
    try {
        run({argv + 1, argv + argc});
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "stapelwerk-solver: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
