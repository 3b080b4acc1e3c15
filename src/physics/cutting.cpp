/*
 * Breaks a block into shards along lines through a blast and works out how fast they fly off.
 */
#include "physics/cutting.hpp"

#include "physics/polygon.hpp"

#include <algorithm>

namespace stapelwerk {

std::vector<Polygon> shatter(const Polygon& block, Point blast, std::span<const double> angles) {
    std::vector<Polygon> shards{block};
    double shift = 0;
    for (const double angle : angles) {
        shift += 0.1;
        const Point reach = rotated({2000, 0}, angle);
        const Point from = blast - reach + Point{shift, 0};
        const Point to = blast + reach;

        std::vector<Polygon> halves;
        for (const Polygon& shard : shards) {
            halves.push_back(rightOfLine(shard, from, to));
            // Swapping the ends gives the other side of the same line. Where the line misses a
            // shard, one half is empty and is erased below.
            halves.push_back(rightOfLine(shard, to, from));
        }
        std::erase_if(halves, [](const Polygon& half) { return areaOf(half) < leastShardArea; });
        shards = std::move(halves);
    }
    return shards;
}

Point blastVelocity(Point offset) {
    const auto push = [](double distance) {
        constexpr double explosionRadius = 50;
        // An offset of 10 gives 10 m/s, -10 gives -10, and 50 or more gives 0, separately for x
        // and y.
        const double speed = std::max(explosionRadius - std::abs(distance), 0.0) / 4;
        return distance < 0 ? -speed : speed;
    };
    return {push(offset.x), push(offset.y)};
}

} // namespace stapelwerk
