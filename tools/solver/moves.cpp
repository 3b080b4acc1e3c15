/*
 * Plays one random move on a Player. The kind of move depends on the level's grip, the slingshot,
 * the bomb and chance; carrying and shoving both begin with grab, which chooses a piece and
 * presses on it. Chance comes from one generator seeded for this move, and the search stores only
 * that seed. Adding, dropping or reordering a draw therefore changes what a seed does.
 */
#include "solver/moves.hpp"

#include "physics/polygon.hpp"
#include "play/goal.hpp"

#include <algorithm>
#include <numbers>

namespace stapelwerk::solver {
namespace {

// A circle looks the same at every angle, so its turn is dropped. As y grows downwards, the
// smallest y is the top.
Rect boundsOf(const Actor& actor, const Scene& scene) {
    Pose pose = scene.pose(actor);
    pose.angle = actor.body.shape.kind == ShapeKind::circle ? 0 : pose.angle;
    const Polygon outline = outlineOf(actor.body.shape, pose);
    const auto [left, right] = std::ranges::minmax(outline, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(outline, {}, &Point::y);
    return {left.x, top.y, right.x - left.x, bottom.y - top.y};
}

class Mover {
public:
    Mover(Player& player, std::uint64_t seed) : player_(player), random_(seed) {}

    // The order of the cases sets the odds. With an empty slingshot, no blast and a grip other
    // than none or fling, 3% of moves wait, 15% of the other 97% shove, and the remaining 82% or
    // so carry.
    void move(bool wantsBlast) {
        const Game& game = player_.game();
        const Level& level = game.level();
        if (wantsBlast && game.bomb().state() == BombState::ready) {
            blast();
        } else if (!game.slingshot().isEmpty() &&
                   (level.grip == Grip::none || random_.chance(0.6))) {
            shoot();
        } else if (level.grip == Grip::none || random_.chance(0.03)) {
            // The draw is cubed: 0.5 becomes 0.125, which makes 7 of 60 frames.
            player_.wait(framesUpTo(60));
        } else if (level.grip == Grip::fling || random_.chance(0.15)) {
            shove();
        } else {
            carry();
        }
    }

private:
    const Scene& scene() const { return player_.game().scene(); }
    /// Mostly few.
    int framesUpTo(int most) { return static_cast<int>(most * std::pow(random_.uniform(), 3)); }
    // Distance and direction are drawn separately, so points lie denser near the centre than an
    // even spread over the disc would put them.
    Point within(double radius) {
        return rotated({random_.between(0, radius), 0}, random_.between(0, 2 * std::numbers::pi));
    }

    /// A copy, for the scene's list changes as the level runs.
    std::optional<Actor> pick(auto isFit) {
        std::vector<const Actor*> fit;
        for (const Actor& actor : scene().actors()) {
            if (actor.clip && isFit(actor)) {
                fit.push_back(&actor);
            }
        }
        return fit.empty() ? std::nullopt : std::optional(*fit[random_.below(fit.size())]);
    }

    /// Takes hold of a piece, most likely one that lies too low.
    std::optional<Actor> grab() {
        player_.wait(framesUpTo(30));
        // Rested here, before the piece is looked up, so that the rest inside press runs no more
        // frames and the piece is still where `hold` was worked out.
        player_.rest();
        const auto isLoose = [](const Actor& actor) {
            return !actor.body.isStatic && !actor.breakable;
        };
        auto piece = pick([&](const Actor& actor) { return isTooLow(actor, scene().pose(actor)); });
        // A quarter of the time, or when nothing lies too low, any loose piece will do, so stacked
        // ones get moved too.
        if (!piece || random_.chance(0.25)) {
            piece = pick(isLoose);
        }
        if (!piece) {
            return std::nullopt;
        }
        const Pose pose = scene().pose(*piece);
        const auto [width, height] = piece->body.shape.size;
        // Held left of and above its centre, a piece hangs level in spite of the hand's tug.
        const Point hold =
            random_.chance(0.6)
                ? pose.position + Point{-12, -random_.between(0, height * 0.4)} + within(4)
                : pose.place({width * random_.between(-0.45, 0.45),
                              height * random_.between(-0.45, 0.45)});
        // The hold may miss the piece or hit another one in front. Then nothing is held, and the
        // callers return without a release.
        if (scene().world().dynamicBodyAt(hold) != piece->id || !player_.press(hold - grabOffset)) {
            return std::nullopt;
        }
        player_.wait(1);
        return piece;
    }

    /// The top of the pile between `left` and `right` that stands on something whose top is at `y`.
    double topOfPile(double left, double right, double y, const Actor& held) const {
        // Goes round again after each rise, because a higher top can bring pieces within reach
        // that were passed over before. From y 400, a piece from 350 to 395 lifts y to 350, and
        // then one from 300 to 345 lifts it to 300. Each rise makes y smaller, so the loop ends.
        for (bool grew = true; grew;) {
            grew = false;
            for (const Actor& actor : scene().actors()) {
                const Rect other = boundsOf(actor, scene());
                if (actor.clip && actor.id != held.id && other.x < right && other.right() > left &&
                    other.y < y && other.bottom() > y - 30) {
                    y = other.y;
                    grew = true;
                }
            }
        }
        return y;
    }

    /// Lifts a piece, carries it over something that is high enough, and sets it down.
    void carry() {
        const auto piece = grab();
        if (!piece) {
            return;
        }
        const Rect support = boundsOf(*pick([&](const Actor& actor) {
            const Pose pose = scene().pose(actor);
            return actor.id != piece->id && !isTooLow(actor, pose) && pose.position.y > 0;
        }),
                                      scene());
        // May overhang: for a support 100 wide, x lies up to 70 from its centre, which is 20 past
        // the edge.
        const double x = support.centre().x + (support.width + 40) * random_.between(-0.5, 0.5);
        // Half the width in which the pile is measured. At 0.5 it spans the whole piece, while
        // smaller values overlook what stands under its ends.
        const double reach = piece->body.shape.size.width * random_.between(0.1, 0.5);
        const double top = topOfPile(x - reach, x + reach, support.y, *piece);

        const double speed = random_.between(22, 60);
        const double travelY = top - boundsOf(*piece, scene()).height -
                               random_.between(0, random_.chance(0.5) ? 70 : 220);
        const Point start = player_.pointer();
        if (random_.chance(0.3)) {
            player_.glide({start.x + random_.between(-150, 150), start.y - random_.between(0, 60)},
                          speed);
        }
        // Straight up first, so that the piece gains height before it goes sideways. If the
        // pointer is already higher than travelY, it stays there and sinks only on the way across.
        player_.glide({player_.pointer().x, std::min(travelY, start.y)}, speed);
        player_.glide({x, travelY}, speed);
        player_.wait(1 + framesUpTo(25));

        // Measured anew, since the piece may have turned or swung on the way.
        const Rect hanging = boundsOf(*piece, scene());
        // With the top at 300, the piece's bottom at 240 and a draw of 10, the hand goes down 70,
        // which is 10 past contact. A negative draw lets the piece drop from just above.
        const Point way{x - hanging.centre().x, top - hanging.bottom() + random_.between(-10, 14)};
        player_.glide(player_.pointer() + way, random_.between(6, 30));
        player_.wait(2 + framesUpTo(20));
        player_.release();
    }

    /// Pushes, pulls or throws a piece without a plan.
    void shove() {
        if (!grab()) {
            return;
        }
        for (auto legs = 1 + random_.below(2); legs > 0; --legs) {
            player_.glide(player_.pointer() + within(random_.chance(0.5) ? 80 : 400),
                          random_.between(5, 60));
        }
        player_.wait(framesUpTo(15));
        player_.release();
    }

    void shoot() {
        const Slingshot& slingshot = player_.game().slingshot();
        // Checks isPlaying because wait does nothing once the level has ended, and the loop would
        // never finish. The press below is then refused, so `loaded` is not followed.
        while (player_.isPlaying() && slingshot.loaded() == nullptr) {
            player_.wait(1);
        }
        player_.wait(framesUpTo(60));
        if (player_.press(slingshot.position())) {
            player_.glide(slingshot.loaded()->anchor + within(longestPull), 60);
            player_.release();
        }
    }

    void blast() {
        const auto block = pick([](const Actor& actor) { return actor.breakable; });
        player_.tapBomb();
        if (player_.press(block->body.position + within(45))) {
            player_.release();
        }
    }

    Player& player_;
    Random random_;
};

} // namespace

// A new Mover for each call, so that the move depends on the seed and the player's state alone,
// not on earlier draws.
void makeMove(Player& player, std::uint64_t seed, bool wantsBlast) {
    Mover(player, seed).move(wantsBlast);
}

} // namespace stapelwerk::solver
