/*
 * Runs a playtest script, from the named file or else from standard input, and writes the results
 * to standard output. The arguments are all read before the session is made, since its options
 * come from them. Any exception ends in a message on standard error and exit code 2.
 */
#include "playtest/script.hpp"

#include <fstream>

namespace {

using namespace stapelwerk;

void run(const std::vector<std::string>& arguments) {
    SessionOptions options;
    std::ifstream file;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--data" && hasValue) {
            // The increment also steps over the value, so the loop does not take it for a script.
            options.dataFolder = arguments[++i];
        } else if (argument == "--seed" && hasValue) {
            options.seed = std::stoull(arguments[++i]);
        } else if (argument.starts_with('-') || file.is_open()) {
            // Reached by an unknown option, by an option whose value is missing and by a second
            // script name.
            throw std::invalid_argument("usage: [--data DIR] [--seed N] [SCRIPT]");
        } else if (file.open(argument); !file) {
            throw std::invalid_argument("cannot read " + argument);
        }
    }
    Session session(options);
    runScript(session, file.is_open() ? file : std::cin, std::cout);
}

} // namespace

int main(int argc, char** argv) {
    try {
        run({argv + 1, argv + argc});
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "stapelwerk-playtest: " << error.what() << '\n';
        return 2;
    }
}
