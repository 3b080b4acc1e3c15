#pragma once

#include "play/game.hpp"

namespace stapelwerk::solver {

/// Plays a level as a hand could, and writes down what it does as a playtest script.
/// Points are level pixels. Once the level has ended, nothing more is done or written.
class Player {
public:
    /// Clicks the instructions away.
    explicit Player(int level);

    /// Waits until the hand is ready for another press.
    void rest();
    /// False, and no press, if the point is off the screen or under an icon.
    bool press(Point point);
    /// At `speed` px a frame, and no further than the screen's edge.
    void glide(Point to, double speed);
    void release();
    void wait(int frames);
    void tapBomb();

    const Game& game() const { return game_; }
    bool isPlaying() const { return game_.phase() == Phase::playing; }
    Point pointer() const { return pointer_ - game_.camera(); }
    int frames() const { return frames_; }
    std::string script() const;

private:
    void tapControl(Point onStage);
    void write(const std::string& command);
    void frame();

    Random random_{1};
    Game game_;
    Point pointer_; ///< On the stage.
    int frames_ = 0;
    int releasedAt_ = 0;
    std::string script_;
    int unwrittenFrames_ = 0;
};

} // namespace stapelwerk::solver
