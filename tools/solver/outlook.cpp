/*
 * Rates a position by letting the level run on without a hand. lookAhead remembers where the
 * listed pieces were a frame earlier, takes their last movement as speed, and adds up the worth of
 * those that are high enough. A loss costs progress, while a win adds stars, time and stillness
 * for `beats` to compare. The player is used up by this, so a caller who still needs the position
 * must look ahead in a copy.
 */
#include "solver/outlook.hpp"

#include "play/goal.hpp"
#include "play/score.hpp"

#include <algorithm>
#include <tuple>

namespace stapelwerk::solver {
namespace {

/// Where each listed piece is.
std::vector<Point> placesIn(const Scene& scene) {
    // lookAhead pairs these with the actors by order, so both must leave out the same ones.
    std::vector<Point> places;
    for (const Actor& actor : scene.actors()) {
        if (actor.test != HeightTest::none) {
            places.push_back(scene.pose(actor).position);
        }
    }
    return places;
}

/// Wide pieces count for more, the more so when they lie level: others can be put on them.
double worthOf(const Actor& actor, Pose pose) {
    const Shape& shape = actor.body.shape;
    const bool isPlank = shape.size.width > 2 * shape.size.height;
    // A squarish box is level again after each quarter turn, hence the doubled angle. A plank on
    // its end is not.
    const double tilt = std::abs(std::sin(isPlank ? pose.angle : 2 * pose.angle));
    const double levelness = shape.kind == ShapeKind::box ? std::max(1 - 4 * tilt, 0.0) : 0;
    const double worth = shape.kind == ShapeKind::circle ? 0.8 : 1;
    // A level box of 200 by 40 is worth 1 + 0.5 * 2 = 2. Once the sine of its tilt reaches 0.25,
    // it is worth 1.5.
    return worth + shape.size.width / 400 * (1 + levelness);
}

} // namespace

bool Outlook::beats(const Outlook& other) const {
    // Tuples compare from the first item on, and the minus sign makes fewer frames the greater
    // value.
    return std::tuple(wins, sureStars, standsStill, -frames) >
           std::tuple(other.wins, other.sureStars, other.standsStill, -other.frames);
}

Outlook lookAhead(Player& player) {
    const Game& game = player.game();
    const Scene& scene = game.scene();
    Outlook outlook{.frames = player.frames()};

    const int horizon = game.level().isShooting() ? 180 : 60;
    std::vector<Point> before = placesIn(scene);
    int waited = 0;
    for (; player.isPlaying() && (waited < horizon || game.lamp() == Lamp::timerRunning);
         ++waited) {
        std::vector<Point> places = placesIn(scene);
        player.wait(1);
        if (game.phase() != Phase::won) { // The winning frame moves nothing.
            // Skipped on a win, or all speeds would be 0 and a toppling stack would pass as still.
            before = std::move(places);
        }
    }

    double fastest = 0;
    auto place = before.begin();
    for (const Actor& actor : scene.actors()) {
        if (actor.test == HeightTest::none) {
            continue;
        }
        const Pose pose = scene.pose(actor);
        const double speed = length(pose.position - *place++);
        if (!isTooLow(actor, pose)) {
            // At 2 px a frame a piece loses 0.3; the loss stops growing at 0.7.
            outlook.progress += worthOf(actor, pose) - std::min(speed * 0.15, 0.7);
        }
        fastest = std::max(fastest, speed);
    }

    if (game.phase() == Phase::lost) {
        // A loss in the first 6 frames rules the move out. Later ones cost less the longer they
        // take: after 30 of 60 frames, 2.
        outlook.progress -= waited < 6 ? 100 : 2.5 - static_cast<double>(waited) / horizon;
    } else if (game.phase() == Phase::won) {
        const Scoring& scoring = game.level().scoring;
        const int points = static_cast<int>(std::lround(1.0 * scoring.points / game.seconds()));
        outlook = {outlook.progress, player.frames(), true, starsFor(scoring, points, true),
                   fastest < 1.5};
    }
    return outlook;
}

} // namespace stapelwerk::solver
