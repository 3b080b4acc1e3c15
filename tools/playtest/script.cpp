/*
 * Turns the text of a playtest script into calls on a Session. runLine works in two stages: parse
 * reads the words of a line into an Action that already holds its arguments, and the action runs
 * only once no word is left over. A line with a wrong or surplus word therefore throws before it
 * has touched the session. runScript feeds in the lines in order and puts the line number in front
 * of such an error.
 */
#include "playtest/script.hpp"

#include "playtest/report.hpp"

#include <limits>
#include <sstream>

namespace stapelwerk {
namespace {

class Words {
public:
    // Without a '#', find returns npos and substr keeps the whole line.
    explicit Words(const std::string& line) : words_(line.substr(0, line.find('#'))) {}

    // Blanks are skipped first, for trailing ones would otherwise hide the end.
    bool isAtEnd() { return (words_ >> std::ws).eof(); }

    template <typename T>
    T next(const std::string& what) {
        T value{};
        if (!(words_ >> value)) {
            throw std::invalid_argument("expected " + what);
        }
        return value;
    }

    int count(int least, int most = std::numeric_limits<int>::max()) {
        const int value = next<int>("a whole number");
        if (value < least || value > most) {
            throw std::invalid_argument(std::to_string(value) + " is out of range");
        }
        return value;
    }

    Point point() {
        constexpr double farthest = 1e5;
        // Braces evaluate from left to right, so x is read before y.
        const Point point{next<double>("x"), next<double>("y")};
        if (length(point) > farthest) {
            throw std::invalid_argument("the point is nowhere near the stage");
        }
        return point;
    }

private:
    std::istringstream words_;
};

Action parse(Words& words, Session& session, std::ostream& answers) {
    const auto command = words.next<std::string>("a command");
    if (command == "level") {
        // The capture reads the number now, while parse runs. Read in the body, it would still be
        // on the line when runLine checks for surplus words.
        return [&, number = words.count(1, levelCount)] { session.openLevel(number); };
    }
    if (command == "press") {
        return [&, point = words.point()] { session.press(point); };
    }
    if (command == "move") {
        return [&, point = words.point()] { session.move(point); };
    }
    if (command == "tap") {
        return [&, point = words.point()] { session.tap(point); };
    }
    if (command == "release") {
        return [&] { session.release(); };
    }
    if (command == "glide") {
        const Point to = words.point();
        return [&, to, steps = words.count(1)] { session.glide(to, steps); };
    }
    if (command == "frames") {
        return [&, count = words.count(0)] { session.frames(count); };
    }
    if (command == "back") {
        return [&] { session.send(Input::Kind::back); };
    }
    if (command == "background") {
        return [&] { session.send(Input::Kind::background); };
    }
    if (command == "foreground") {
        return [] {}; // Coming back resumes nothing.
    }
    if (command == "screenshot") {
        return [&, file = words.next<std::string>("a file name")] {
            // Drawn afresh, since drawEvery may have left out the latest frames.
            session.draw();
            session.screen.savePng(file);
        };
    }
    if (command == "sizes") {
        return [&] { answers << sizesReport() << std::endl; };
    }
    if (command == "state") {
        return [&] { answers << stateReport(session) << std::endl; };
    }
    throw std::invalid_argument("unknown command '" + command + "'");
}

} // namespace

void runLine(Session& session, const std::string& line, std::ostream& answers) {
    Words words(line);
    if (words.isAtEnd()) {
        return;
    }
    const Action action = parse(words, session, answers);
    if (!words.isAtEnd()) {
        throw std::invalid_argument("too many words");
    }
    action();
}

void runScript(Session& session, std::istream& script, std::ostream& answers) {
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        // Counted before the line is looked at, so that empty lines and comments count too.
        ++number;
        try {
            runLine(session, line, answers);
        } catch (const std::invalid_argument& error) {
            throw std::invalid_argument("line " + std::to_string(number) + ": " + error.what());
        }
    }
}

} // namespace stapelwerk
