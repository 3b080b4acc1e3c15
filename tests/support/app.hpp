#pragma once

#include "playtest/session.hpp"

namespace stapelwerk {

/// The commands of a level's winning script, the `level` line first.
std::vector<std::string> solutionOf(int level);

/// The whole application, and what a player can see and do.
class App : public Session {
public:
    using Session::Session;

    std::string_view screenName();
    std::optional<Rect> areaOf(const std::string& control);
    /// Taps the control, which must be there, and waits until the next screen has slid in.
    void tapOn(const std::string& control);
    void back();
    void waitForSlide();
    void goToLevelSelect();
    /// Plays the open level's solution.
    void win();

    std::vector<std::string> texts();
    bool showsText(const std::string& text);
    bool showsPicture(const std::string& picture);
    Reading stored(const std::string& key) const { return Reading(store.read(key)); }
    const Game& game() { return levelView()->game(); }

    template <typename Kind>
    std::vector<Kind> drawn() {
        std::vector<Kind> found;
        for (const Drawing& drawing : application.drawings()) {
            if (const auto* one = std::get_if<Kind>(&drawing)) {
                found.push_back(*one);
            }
        }
        return found;
    }
};

} // namespace stapelwerk
