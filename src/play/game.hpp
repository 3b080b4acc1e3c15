#pragma once

#include "play/bomb.hpp"
#include "play/camera.hpp"
#include "play/hand.hpp"
#include "play/slingshot.hpp"

#include <utility>

namespace stapelwerk {

enum class Phase { playing, won, lost };

enum class Lamp { dark, levelFail, timerRunning, levelSuccess };

enum class Event {
    exploded,
    won,
    lost,
    lossShown ///< The world has come to its stop; time to offer another try.
};

/// What a press lands on before it reaches the level. A finger drags through anything, sets off
/// the bomb through a veil, and pulls a shot only in the open.
enum class Cover { none, veil, control };

/// The rules of one run of a level: pointer and frames go in, state and events come out.
/// The pointer is given in stage pixels.
///
/// What stays live once the level has ended:
/// - won: nothing moves; the bomb can still be armed and set off, but it only makes a bang.
///   One that was armed at the win must be armed anew first.
/// - lost, until the loss is shown: a shooting level steps on, with its camera and hand, while a
///   drag level stands still; in both the hand finds what is under the finger, and an armed
///   bomb cuts its block. No shot is taken any more.
/// - lost, once the loss is shown: nothing.
class Game {
public:
    Game(Level level, Random& random);

    void press(Point pointer, Cover cover = Cover::none);
    void move(Point pointer);
    void release();
    void toggleBomb();
    void frame();

    /// What has happened since the last call.
    std::vector<Event> takeEvents() { return std::exchange(events_, {}); }

    const Level& level() const { return level_; }
    const Scene& scene() const { return scene_; }
    const Hand& hand() const { return hand_; }
    const Slingshot& slingshot() const { return slingshot_; }
    const Bomb& bomb() const { return bomb_; }
    Point camera() const { return camera_.offset(); }
    Phase phase() const { return phase_; }
    Lamp lamp() const { return lamp_; }
    int seconds() const { return frames_ / framesPerSecond; }
    /// Lost, and not yet shown as such.
    bool isLossPending() const { return phase_ == Phase::lost && lostTimer_.isRunning(); }

private:
    void runTimers();
    void playStacking();
    void playShooting();
    void stepWorld();
    void moveHand();
    void showGoal(bool holds);
    void end(Phase phase, Event event);
    Point pointerInLevel() const { return pointer_ - camera(); }

    Level level_;
    Random& random_;
    Scene scene_;
    Hand hand_; // After the scene: its tethers must end before the world does.
    Slingshot slingshot_;
    Bomb bomb_;
    Camera camera_;

    Phase phase_ = Phase::playing;
    Lamp lamp_;
    int frames_ = 0;
    Countdown successTimer_;
    Countdown lostTimer_{2000};
    Point pointer_;
    bool isFingerDown_ = false;
    std::vector<Event> events_;
};

} // namespace stapelwerk
