/*
 * Runs levels without a view and checks when an armed bomb goes off and which pieces it takes
 * away. The tests arm it with toggleBomb, press a point, step frames and then count actors by name
 * or take the queued events. Taking the events empties the queue, so a later look sees just what
 * has happened since.
 */
#include "support/running_level.hpp"

#include <gmock/gmock.h>

namespace stapelwerk {
namespace {

constexpr Point rightBlock{395, 420};

long countOf(const RunningLevel& run, std::string_view prefix) {
    return std::ranges::count_if(run.game.scene().actors(), [&](const Actor& actor) {
        return actor.name.starts_with(prefix);
    });
}

void blast(RunningLevel& run, Point at) {
    // This is a toggle, so the bomb must be unarmed on entry; otherwise the press would come with
    // the bomb put away.
    run.game.toggleBomb();
    run.game.press(at);
}

TEST(Bomb, GoesOffOnceAndOnlyWhileArmedEvenOnAMiss) {
    RunningLevel run(35);
    run.game.toggleBomb();
    // A press covered by a control leaves the bomb armed, so the next toggle puts it away and the
    // press on the block does nothing either.
    run.game.press(rightBlock, Cover::control);
    run.game.toggleBomb();
    run.game.press(rightBlock);
    EXPECT_EQ(run.game.bomb().state(), BombState::ready);

    // The miss uses the bomb up: the two blasts on the block add no event and leave both it and
    // box7 in place.
    blast(run, {250, 200});
    blast(run, rightBlock);
    blast(run, rightBlock);
    run.frames(20);
    EXPECT_THAT(run.game.takeEvents(), testing::ElementsAre(Event::exploded));
    EXPECT_EQ(countOf(run, "rightBlock") + countOf(run, "box7"), 2);
}

TEST(Bomb, ClearsOnlyTheBlastedBlocksShardsEvenOneThatIsHeld) {
    int cleared = 0;
    constexpr int blasts = 40;
    for (std::uint64_t seed = 1; seed <= blasts; ++seed) {
        RunningLevel run(35, seed);
        // Seed 1 blasts at x 346, just inside the left edge at 345, and seed 40 at x 385.
        blast(run, rightBlock - Point{50 - static_cast<double>(seed), 0});
        run.frames(1);
        // The finger from the blast is still down, so this move may carry a shard along.
        run.game.move({150, 200});
        run.frames(7);
        const long shards = countOf(run, "shard");
        EXPECT_GT(shards, 3);
        // The ninth frame after the blast decides: either the whole set of shards goes or none of
        // it.
        run.frames(1);
        EXPECT_THAT(countOf(run, "shard"), testing::AnyOf(0, shards));
        cleared += countOf(run, "shard") == 0 ? 1 : 0;
        run.frames(5);
        EXPECT_EQ(countOf(run, "rightBlock"), 0);
        EXPECT_EQ(countOf(run, "box7"), 1);
    }
    // The shards stay when only a splinter lay under the blast.
    EXPECT_GT(cleared, blasts / 2);
    EXPECT_LT(cleared, blasts);
}

TEST(Bomb, OnTheVeryEdgeItCutsAndTheShardsStay) {
    for (const Point edge : {Point{345, 420}, Point{445, 420}, Point{395, 370}}) {
        RunningLevel run(35);
        blast(run, edge);
        run.frames(20);
        EXPECT_GT(countOf(run, "shard"), 1);
    }
}

TEST(Bomb, AfterTheEndItGoesOffUntilTheLossIsShownButCutsOnlyInALostLevel) {
    struct Case {
        double x; ///< Of the box: on Wendel it wins, in the pit it loses.
        int waited;
        int blastsBeforeRearming;
        int blastsAfter;
        bool cuts;
    };
    // Armed at a win, the bomb must be armed anew. Its icon is gone at a loss.
    for (const auto& [x, waited, before, after, cuts] :
         {Case{100, 88, 0, 1, false}, Case{400, 0, 1, 0, true}, Case{400, 58, 1, 0, true},
          Case{400, 60, 0, 0, false}}) {
        RunningLevel run(pitLevel({})
                             .add(breakableBlock("block", {100, 420}))
                             .add(box("box1", clip::smallbox2, {x, 330}).byEdge()));
        run.game.toggleBomb();
        while (run.game.phase() == Phase::playing) {
            run.frames(1);
        }
        ASSERT_EQ(run.game.phase(), x == 100 ? Phase::won : Phase::lost);
        // After a loss, a press still sets the bomb off at 58 frames but no longer at 60.
        run.frames(waited);
        run.game.takeEvents();
        const auto blastsOfAPress = [&] {
            run.game.press({100, 420});
            run.game.release();
            return std::ranges::count(run.game.takeEvents(), Event::exploded);
        };
        EXPECT_EQ(blastsOfAPress(), before) << x << " " << waited;
        // Off and on again. In the won level the bomb still counts as armed, so a single toggle
        // would put it away.
        run.game.toggleBomb();
        run.game.toggleBomb();
        EXPECT_EQ(blastsOfAPress(), after) << x << " " << waited;
        EXPECT_EQ(countOf(run, "block"), cuts ? 0 : 1) << x << " " << waited;
    }
}

} // namespace
} // namespace stapelwerk
