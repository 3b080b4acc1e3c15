/*
 * Runs a level frame by frame and offers a finger's gestures as single calls. grab sets the
 * pointer from which a following glide starts, and both step frames, while shoot steps none.
 */
#pragma once

#include "levels/catalogue.hpp"
#include "play/game.hpp"
#include "playtest/glide.hpp"

namespace stapelwerk {

/// A level's rules without any view.
struct RunningLevel {
    explicit RunningLevel(Level level, std::uint64_t seed = 1)
        : random(seed), game(std::move(level), random) {}
    explicit RunningLevel(int number, std::uint64_t seed = 1)
        : RunningLevel(describeLevel(number), seed) {}

    void frames(int count) {
        while (count-- > 0) {
            game.frame();
        }
    }

    Point placeOf(std::string_view piece) const {
        return game.scene().pose(game.scene().actor(piece)).position;
    }

    void grab(std::string_view piece) {
        // From world to screen by the camera, then back by the offset at which the hand grabs, so
        // that it meets the piece's centre.
        pointer = placeOf(piece) + game.camera() - grabOffset;
        game.press(pointer);
        frames(1);
    }

    void glide(Point to, int steps) {
        for (int step = 1; step <= steps; ++step) {
            game.move(glidePoint(pointer, to, step, steps));
            frames(1);
        }
        pointer = to;
    }

    void shoot(Point pull) {
        game.press(game.slingshot().position());
        game.move(game.slingshot().loaded()->anchor + pull);
        game.release();
    }

    // Must stay above game, whose constructor receives it.
    Random random;
    Game game;
    Point pointer;
};

} // namespace stapelwerk
