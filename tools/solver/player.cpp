/*
 * Does each action twice, once on the game and once as a line of script, and the two must match
 * frame for frame or a replay will drift from what was played. Waiting is only counted, and
 * becomes a single "frames" line ahead of the next command. Points come in as level pixels and are
 * shifted by the camera, because the script and the game's input use stage pixels.
 */
#include "solver/player.hpp"

#include "levels/catalogue.hpp"
#include "playtest/glide.hpp"
#include "views/instruction_pages.hpp"
#include "views/level_icons.hpp"

#include <algorithm>

namespace stapelwerk::solver {
namespace {

constexpr int framesBetweenPresses = 6;
constexpr double topSpeed = 60;

/// The nearest whole pixel above the banner.
Point reachable(Point point) {
    // Whole pixels, because the script holds only whole ones and the game must get the same point.
    return {std::clamp(std::round(point.x), 1.0, stage.width - 1),
            std::clamp(std::round(point.y), 1.0, stage.height - 1)};
}

std::string textOf(Point point) {
    return std::to_string(std::lround(point.x)) + ' ' + std::to_string(std::lround(point.y));
}

} // namespace

Player::Player(int level) : game_(describeLevel(level), random_) {
    write("level " + std::to_string(level));
    for (auto pages = InstructionPages(game_.level().instructions).count(); pages > 0; --pages) {
        tapControl(pageButton.centre());
    }
}

void Player::rest() {
    // After a release at frame 100, a call at frame 103 waits 3 more. At frame 110 the result is
    // negative, and wait does nothing.
    wait(releasedAt_ + framesBetweenPresses - frames_);
}

bool Player::press(Point point) {
    rest();
    // Follows the rest, during which the camera may move or the level may end. The point is
    // refused if keeping it on the stage shifts it by more than 8 px.
    const Point onStage = reachable(point + game_.camera());
    const bool isOnIcon = settingsIcon.contains(onStage) || bombIcon.contains(onStage);
    if (!isPlaying() || isOnIcon || length(onStage - game_.camera() - point) > 8) {
        return false;
    }
    pointer_ = onStage;
    write("press " + textOf(pointer_));
    game_.press(pointer_);
    return true;
}

void Player::glide(Point to, double speed) {
    if (!isPlaying()) {
        return;
    }
    const Point from = pointer_;
    pointer_ = reachable(to + game_.camera());
    const double distance = length(pointer_ - from);
    // 130 px at speed 50 takes 3 steps. Even a glide to the same spot takes one, the least that
    // the script command accepts.
    const int steps =
        std::max(static_cast<int>(std::ceil(distance / std::min(speed, topSpeed))), 1);
    write("glide " + textOf(pointer_) + ' ' + std::to_string(steps));
    for (int step = 1; step <= steps; ++step) {
        game_.move(glidePoint(from, pointer_, step, steps));
        frame();
    }
}

void Player::release() {
    // Written first, since write drops commands once the level is no longer playing.
    write("release");
    game_.release();
    releasedAt_ = frames_;
}

void Player::wait(int frames) {
    for (; frames > 0 && isPlaying(); --frames) {
        frame();
        ++unwrittenFrames_;
    }
}

void Player::tapBomb() {
    tapControl(bombIcon.centre());
    game_.toggleBomb();
}

// No frame passes between its press and its release, so the level never notices the finger.
void Player::tapControl(Point onStage) {
    rest();
    write("tap " + textOf(onStage));
    releasedAt_ = frames_;
}

// Adds the pending wait without clearing it, so the script can be read at any moment, even after
// the win.
std::string Player::script() const {
    return script_ +
           (unwrittenFrames_ > 0 ? "frames " + std::to_string(unwrittenFrames_) + '\n' : "");
}

void Player::write(const std::string& command) {
    if (isPlaying()) {
        script_ = script() + command + '\n';
        unwrittenFrames_ = 0;
    }
}

void Player::frame() {
    game_.frame();
    ++frames_;
}

} // namespace stapelwerk::solver
