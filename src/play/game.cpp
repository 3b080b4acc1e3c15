/*
 * Runs one level from pointer input to its end. Presses, moves and releases act on the slingshot
 * and the bomb at once, while frame ticks the timers, steps the world and judges the level by the
 * stacking or the shooting rules. A win comes when the success timer runs out, a loss from the
 * checks on the scene. Both pass through end, which records the event.
 */
#include "play/game.hpp"

#include "play/goal.hpp"

namespace stapelwerk {

// The members are built from level_, not from the parameter, which has been moved from. So level_
// must be declared before them, and scene_ before camera_.
Game::Game(Level level, Random& random)
    : level_(std::move(level)), random_(random), scene_(level_), hand_(level_.grip),
      slingshot_(level_), camera_(level_.camera, scene_),
      lamp_(level_.isShooting() ? Lamp::levelFail : Lamp::dark),
      successTimer_(level_.isShooting() ? 4000 : 2000) {}

void Game::press(Point pointer, Cover cover) {
    pointer_ = pointer;
    isFingerDown_ = true;
    if (phase_ == Phase::playing && cover == Cover::none) {
        slingshot_.press(pointerInLevel());
    }
    // A cover other than a control keeps the slingshot still but not the bomb. Once won, the blast
    // leaves the scene untouched.
    if (cover != Cover::control && bomb_.isListening()) {
        if (phase_ == Phase::won) {
            bomb_.detonate(pointerInLevel());
        } else {
            bomb_.detonate(pointerInLevel(), scene_, random_);
        }
        events_.push_back(Event::exploded);
    }
}

void Game::move(Point pointer) {
    pointer_ = pointer;
    if (phase_ == Phase::playing) {
        slingshot_.pull(pointerInLevel(), scene_);
    }
}

void Game::release() {
    isFingerDown_ = false;
    if (phase_ == Phase::playing) {
        slingshot_.release(scene_);
    }
}

void Game::toggleBomb() {
    // The bomb's icon is hidden at a loss.
    if (phase_ != Phase::lost && level_.hasBomb()) {
        bomb_.toggle();
    }
}

void Game::frame() {
    // Comes first, so that a win by the timer keeps the world from being stepped again in this
    // frame.
    runTimers();
    if (phase_ == Phase::playing) {
        level_.isShooting() ? playShooting() : playStacking();
    } else if (isLossPending()) {
        if (level_.isShooting()) {
            stepWorld(); // What lost the level is seen falling behind the veil.
        }
        moveHand();
    }
}

void Game::runTimers() {
    bomb_.frame(scene_);
    slingshot_.frame();
    if (lostTimer_.tick()) {
        hand_.letGo();
        bomb_.stopListening();
        events_.push_back(Event::lossShown);
    }
    if (phase_ == Phase::playing) {
        // Counted before the step, so the camera sees the first step as frame 1.
        ++frames_;
    }
    if (successTimer_.tick()) {
        lamp_ = Lamp::levelSuccess;
        end(Phase::won, Event::won);
    }
}

void Game::playStacking() {
    if (isFingerDown_) {
        successTimer_.stop();
    } else {
        showGoal(!anyTooLow(scene_));
    }
    const bool checksPit = level_.pitCheck == PitCheck::always ||
                           (level_.pitCheck == PitCheck::whenLetGo && !isFingerDown_);
    if (checksPit && anyInPit(scene_)) {
        // Follows showGoal, so that a loss also stops a success timer started just above.
        end(Phase::lost, Event::lost);
    }
    moveHand();
    stepWorld();
}

void Game::playShooting() {
    // The hand follows the camera, so that a rail box held by a still finger keeps scrolling.
    stepWorld();
    moveHand();

    // Unless the level is watched from the start, low blocks do not count until the first shot.
    const bool isWatched = level_.watchedFromStart || slingshot_.releasedCount() > 0;
    if (isFingerDown_) {
        successTimer_.stop();
    } else if (isWatched && anyTooLow(scene_)) {
        showGoal(false);
        end(Phase::lost, Event::lost);
    } else if (slingshot_.isEmpty()) {
        showGoal(true);
    }
}

void Game::stepWorld() {
    scene_.world().step(level_.isShooting() ? shootingAccuracy : Accuracy{6, 2});
    camera_.follow(scene_, frames_);
}

void Game::moveHand() {
    if (isFingerDown_) {
        hand_.hold(scene_.world(), pointerInLevel());
    } else {
        hand_.letGo();
    }
}

void Game::showGoal(bool holds) {
    lamp_ = holds ? Lamp::timerRunning : Lamp::levelFail;
    holds ? successTimer_.start() : successTimer_.stop();
}

void Game::end(Phase phase, Event event) {
    phase_ = phase;
    events_.push_back(event);
    // Needed at a loss too: runTimers ticks this timer in every phase, and it would turn the loss
    // into a win.
    successTimer_.stop();
    if (phase == Phase::lost) {
        // Hand and bomb stay usable until this timer runs out in runTimers.
        lostTimer_.start();
    } else {
        // The world has come to its end. A bomb armed now only goes off once it is armed anew.
        hand_.letGo();
        bomb_.stopListening();
    }
}

} // namespace stapelwerk
