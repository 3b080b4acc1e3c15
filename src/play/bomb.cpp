#include "play/bomb.hpp"

#include "physics/cutting.hpp"
#include "physics/polygon.hpp"

#include <algorithm>
#include <array>
#include <numbers>

namespace stapelwerk {

void Bomb::toggle() {
    isArmed_ = !isArmed_;
    isListening_ = isArmed_;
}

BombState Bomb::state() const {
    if (blast_) {
        return BombState::spent;
    }
    return isArmed_ ? BombState::armed : BombState::ready;
}

void Bomb::detonate(Point point, Scene& scene, Random& random) {
    detonate(point);
    const auto hit = std::ranges::find_if(scene.actors(), [&](const Actor& actor) {
        return actor.breakable && contains(actor.body.shape.corners, point - actor.body.position);
    });
    if (hit != scene.actors().end()) {
        // A copy: the block is about to leave the scene.
        shatterBlock(Piece(*hit), point, scene, random);
    }
}

void Bomb::shatterBlock(const Piece& block, Point point, Scene& scene, Random& random) {
    std::array<double, 5> angles{};
    std::ranges::generate(angles, [&] { return random.between(0, 2 * std::numbers::pi); });

    shardLayer_ = block.name;
    scene.removeLayer(shardLayer_);

    // Shards keep the block's origin, and with it their part of its picture.
    const Point blast = point - block.body.position;
    const Size half = block.body.shape.size * 0.5;
    const bool isOnEdge = std::abs(blast.x) == half.width || std::abs(blast.y) == half.height;
    int number = 0;
    for (const Polygon& corners : shatter(block.body.shape.corners, blast, angles)) {
        Piece shard = block.kicked(blastVelocity(centroidOf(corners) - blast));
        shard.name = "shard" + std::to_string(++number);
        shard.body.isStatic = false;
        shard.body.shape.corners = corners;
        scene.add(std::move(shard), shardLayer_);
        // After a blast on the very edge, or with only splinters under it, the shards stay.
        if (!isOnEdge && contains(corners, blast)) {
            cleanUpTimer_.start();
        }
    }
}

void Bomb::frame(Scene& scene) {
    if (blast_) {
        ++blast_->age;
    }
    if (cleanUpTimer_.tick()) {
        scene.removeLayer(shardLayer_);
    }
}

} // namespace stapelwerk
