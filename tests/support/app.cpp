/*
 * Lets tests use the whole application as a player would: find a control by name, tap it, wait for
 * the screens to slide and look at what is drawn. It can also win the open level by replaying its
 * stored solution line by line.
 */
#include "support/app.hpp"

#include "playtest/report.hpp"
#include "playtest/script.hpp"

#include <algorithm>
#include <fstream>

namespace stapelwerk {

std::vector<std::string> solutionOf(int level) {
    // Level 7 reads "/07.play" and level 12 "/12.play".
    const std::string name = (level < 10 ? "/0" : "/") + std::to_string(level) + ".play";
    std::ifstream file(SOLUTION_FOLDER + name);
    std::vector<std::string> commands;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && !line.starts_with('#')) {
            commands.push_back(line);
        }
    }
    // A file that cannot be opened ends up here too, because getline then fails at once.
    if (commands.empty()) {
        throw std::runtime_error("there is no solution " + name);
    }
    return commands;
}

std::string_view App::screenName() {
    return application.hasExited() ? "exited" : navigator().view()->name();
}

std::optional<Rect> App::areaOf(const std::string& control) {
    const std::vector<Control> buttons = navigator().buttons();
    const auto found = std::ranges::find(buttons, control, &Control::name);
    return found == buttons.end() ? std::nullopt : std::optional(found->area);
}

void App::tapOn(const std::string& control) {
    const auto area = areaOf(control);
    if (!area) {
        throw std::runtime_error("there is no '" + control + "' to tap");
    }
    tap(area->centre());
    waitForSlide();
}

void App::back() {
    send(Input::Kind::back);
    waitForSlide();
}

void App::waitForSlide() {
    // Sliding needs frames to go on, so waiting means stepping them.
    while (navigator().isSliding()) {
        frames(1);
    }
}

void App::goToLevelSelect() {
    tapOn("play");
    // tapOn has waited for one slide already; these frames give a further one time to begin before
    // the next wait.
    frames(30);
    waitForSlide();
    frames(3);
}

void App::win() {
    application.context().random = Random(1); // What the solutions' bombs were found with.
    const std::vector<std::string> commands = solutionOf(levelView()->number());
    // Skips the level line, as the level is already open. solutionOf throws rather than return an
    // empty list, so begin() + 1 is valid.
    std::for_each(commands.begin() + 1, commands.end(),
                  [this](const std::string& command) { runLine(*this, command, std::cout); });
}

std::vector<std::string> App::texts() {
    return textsIn(application.drawings());
}

bool App::showsText(const std::string& text) {
    // Compares whole texts, so a part of a longer text is not found.
    return std::ranges::count(texts(), text) > 0;
}

bool App::showsPicture(const std::string& picture) {
    return std::ranges::count(drawn<Sprite>(), picture, &Sprite::picture) > 0;
}

} // namespace stapelwerk
