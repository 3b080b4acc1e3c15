/*
 * Checks the level descriptions as data and in a simulated run, and compares the clips' sizes with
 * their picture files. The level tests run once for each level number.
 */
#include "platform/folders.hpp"
#include "support/running_level.hpp"

#include <gmock/gmock.h>

#include <fstream>

namespace stapelwerk {
namespace {

class EveryLevel : public testing::TestWithParam<int> {};
// The range excludes its end, hence the one added to reach the last level.
INSTANTIATE_TEST_SUITE_P(, EveryLevel, testing::Range(1, levelCount + 1),
                         testing::PrintToStringParamName());

TEST_P(EveryLevel, DrawsEachThingOnce) {
    const Level level = describeLevel(GetParam());
    std::set<std::string> things{layer::lamp};
    for (const Piece& piece : level.pieces) {
        // Insertion fails on a name already present, so this also demands unique piece names.
        EXPECT_TRUE(things.insert(piece.name).second) << piece.name;
    }
    for (std::size_t i = 0; i < level.ropes.size(); ++i) {
        if (!level.ropes[i].isYoke) {
            things.insert(layer::rope(i));
        }
    }
    for (const Shot& shot : level.shots) {
        // Several shots may share a layer, so duplicates are accepted here.
        things.insert(shot.layer);
    }
    std::vector<std::string> layers = level.layers;
    std::erase(layers, layer::guideLine);
    // The order is free, but a missing, repeated or unknown layer fails.
    EXPECT_THAT(layers, testing::UnorderedElementsAreArray(things));
}

TEST_P(EveryLevel, LeftAloneNeitherEndsNorPutsAPieceOutOfReach) {
    RunningLevel run(GetParam());
    run.frames(30 * framesPerSecond);
    EXPECT_EQ(run.game.phase(), Phase::playing);

    const Level& level = run.game.level();
    const double top = level.hasCeiling ? 0 : -400;
    // Raising the top by 400 adds as much height, so the lower edge stays at the stage's.
    const Rect reach{0, top, level.rightWall, stage.height - top};
    for (const Piece& piece : level.pieces) {
        const Point upperPart =
            run.placeOf(piece.name) - Point{0, piece.body.shape.size.height / 4};
        EXPECT_TRUE(piece.test == HeightTest::none || reach.contains(upperPart)) << piece.name;
    }
}

TEST(Clips, PicturesHaveTheSizeOfTheirBodies) {
    for (const Clip& clip : clip::all) {
        std::string rootTag;
        std::ifstream file(assetFolder() / "clips" / (std::string(clip.name) + ".svg"));
        // Reads up to the first closing bracket, so the root tag must come first. A file that
        // cannot be opened leaves the text empty and fails the check.
        std::getline(file, rootTag, '>');
        std::ostringstream box;
        box << "viewBox=\"0 0 " << clip.width << ' ' << clip.height << '"';
        EXPECT_THAT(rootTag, testing::HasSubstr(box.str())) << clip.name;
    }
}

} // namespace
} // namespace stapelwerk
