/*
 * Checks with random cuts that a shattered block becomes pieces the physics engine accepts, and
 * with fixed numbers how corners are reduced and how a blast pushes. One helper looks at the turn
 * at each corner, the other clips a polygon by another's edges. Both depend on the winding, so
 * polygons must list their corners in the same sense as the block.
 */
#include "physics/cutting.hpp"

#include "base/random.hpp"
#include "physics/polygon.hpp"
#include "physics/world.hpp"

#include <gtest/gtest.h>

#include <array>
#include <numbers>

namespace stapelwerk {
namespace {

bool isConvex(const Polygon& polygon) {
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Point corner = polygon[(i + 1) % n];
        if (cross(corner - polygon[i], polygon[(i + 2) % n] - corner) < -1e-6) {
            return false;
        }
    }
    return true;
}

// Clips the first polygon by each edge of the second in turn, which leaves their intersection only
// if the second is convex.
double overlapOf(Polygon a, const Polygon& b) {
    for (std::size_t i = 0; i < b.size(); ++i) {
        a = rightOfLine(a, b[i], b[(i + 1) % b.size()]);
    }
    return areaOf(a);
}

TEST(Cutting, ShardsTileTheBlockAndSuitTheEngine) {
    const Polygon block{{-50, -50}, {50, -50}, {50, 50}, {-50, 50}};
    Random random(7);
    for (int round = 0; round < 3000; ++round) {
        SCOPED_TRACE(round);
        // Often on an edge or a corner, and often along the edges and diagonals.
        const auto coordinate = [&] { return std::clamp(random.between(-70, 70), -50.0, 50.0); };
        // Clamping -70..70 to the block puts a coordinate exactly on an edge in about 40 of 140
        // cases.
        const Point blast{coordinate(), coordinate()};
        std::array<double, 5> angles{};
        for (double& angle : angles) {
            const double eighths = random.between(0, 8);
            angle = (random.chance(0.3) ? std::floor(eighths) : eighths) * std::numbers::pi / 4;
        }

        const std::vector<Polygon> shards = shatter(block, blast, angles);
        World world;
        // A lost splinter is smaller than leastShardArea, so if 14 shards are left, the total may
        // lack at most two such areas.
        double area = 0;
        for (auto shard = shards.begin(); shard != shards.end(); ++shard) {
            ASSERT_TRUE(isConvex(*shard));
            ASSERT_GE(areaOf(*shard), leastShardArea);
            ASSERT_NEAR(overlapOf(*shard, block), areaOf(*shard), 1e-6);
            for (auto other = shards.begin(); other != shard; ++other) {
                ASSERT_LT(overlapOf(*shard, *other), 1e-3);
            }
            area += areaOf(*shard);
            // The engine aborts on a shape it does not like.
            world.add({.shape = {ShapeKind::polygon, {100, 100}, *shard}});
        }
        world.step({6, 2});
        // Five lines make at most sixteen parts, and only splinters are lost.
        ASSERT_GT(area, 100 * 100 - leastShardArea * static_cast<double>(16 - shards.size()));
    }
}

TEST(Cutting, NineCornersAndTwinCornersAreSimplifiedWithLittleLoss) {
    Polygon nine;
    for (int i = 0; i < 9; ++i) {
        nine.push_back(rotated({40, 0}, i * 2 * std::numbers::pi / 9));
    }
    // Leaving out one corner costs a triangle of about 241 out of 4628, some five percent.
    EXPECT_EQ(simplified(nine, 8).size(), 8);
    EXPECT_GT(areaOf(simplified(nine, 8)), 0.9 * areaOf(nine));

    const Polygon twins{{0, 0}, {50, 0}, {50, 0.01}, {50, 0.01}, {0, 50}};
    EXPECT_EQ(simplified(twins, 8).size(), 3);
    EXPECT_NEAR(areaOf(simplified(twins, 8)), areaOf(twins), 1);
}

TEST(Cutting, TheNearerAShardTheHarderItIsPushedOnEachAxis) {
    // The values fit 12.5 less a quarter of the distance, with the sign of the offset: 10 gives
    // 10, -30 gives -5, and 51 would fall below zero and gives 0.
    EXPECT_EQ(blastVelocity({10, -30}), (Point{10, -5}));
    EXPECT_EQ(blastVelocity({0, 51}), (Point{12.5, 0}));
}

} // namespace
} // namespace stapelwerk
