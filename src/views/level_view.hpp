#pragma once

#include "play/game.hpp"
#include "views/end_screens.hpp"
#include "views/instruction_pages.hpp"
#include "views/settings_menu.hpp"

namespace stapelwerk {

/// Shows a Game, feeds it the pointer, and turns its events into sound and stored progress.
class LevelView final : public View {
public:
    LevelView(Context& context, int number);

    std::string_view name() const override { return "level"; }
    void compose(Sheet& sheet) override;
    void composeReserve(Sheet& sheet) override;
    void frame() override;
    /// Leaves for the level select; a loss that is not yet shown still counts.
    void back() override;

    void press(Point point, const Control& under) override;
    void move(Point point) override;
    void release() override;
    bool invitesPress(Point point) const override;

    int number() const { return number_; }
    const Game& game() const { return game_; }

private:
    void composeEnd(Sheet& sheet) const;
    void composeIcons(Sheet& sheet);
    void leave() { context_.showLevels(Slide::backwards); }
    void lookAt(Point point);
    void handleEvents();
    void recordWin();

    Context& context_;
    int number_;
    Game game_;
    Music music_;
    SettingsMenu settings_;
    InstructionPages pages_;

    Point pointer_;
    double gaze_ = 0;
    std::optional<Point> magnified_; ///< Where the finger last was over a body in this press.
    std::optional<Result> result_;
    Countdown endScreenTimer_{3000};
    bool offersRetry_ = false;
};

} // namespace stapelwerk
