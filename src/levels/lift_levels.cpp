/*
 * Describes five levels with a platform on a vertical rail, a shelf above the top of the stage and
 * a view that follows the platform upwards. liftLevel() sets up what they share, triangleHeap()
 * and crateHeap() add the pieces common to two levels each, and the level functions append the
 * rest. Pieces become bodies and layers in the order of the add() calls, so moving one changes
 * what is drawn on top and can change how a heap settles.
 */
#include "levels/families.hpp"
#include "levels/landmarks.hpp"

#include <utility>

namespace stapelwerk {
namespace {

// The stage begins at y 0, so this lies out of sight until the view moves up; liftLevel() leaves
// out the ceiling, which would bar the way.
constexpr double shelfLine = -200;

constexpr const char* liftName = "box8";
constexpr RailDef shortRail{.lower = -15, .upper = 12};
constexpr RailDef longRail{.lower = -12, .upper = 19};

Level liftLevel(Scoring scoring, RailDef travel) {
    // Rail and camera store just the name, so the platform can be added later, but each level has
    // to add one called liftName.
    return dragLevel(scoring).openTop().followUpwards(liftName).rail(liftName, Axis::vertical,
                                                                     travel);
}

Piece liftInHeap(Clip platform) {
    // The fluid begins at the shelf's height here, whereas in liftByWall() it reaches 100 px
    // higher, to y -300.
    return lift(liftName, platform, heap, shelfLine).byEdge();
}

Piece liftByWall() {
    return lift(liftName, clip::cupdowner2, {50, 300}, -300).byEdge();
}

Piece shelf() {
    // Without byEdge(), since the shelf holds pieces but is not measured itself.
    return box("box9", clip::box4langgold, {250, shelfLine}).fixed();
}

Piece crate(std::string name, Point centre) {
    return box(std::move(name), clip::smallbox2, centre).byEdge();
}

Piece plank() {
    return box("box12", clip::brett1lang, {stage.halfWidth, stage.height / 3}).byEdge();
}

Piece goldenBar(std::string name, double x) {
    // A bar is 168 px wide, so those at x 150 and 200 span 66 to 234 and 116 to 284: they start
    // inside one another and inside the shelf, which begins at 166.
    return box(std::move(name), clip::box4langgold, {x, shelfLine}).byEdge();
}

/// The pieces that levels 27 and 28 begin with.
Level triangleHeap(Scoring scoring, Piece platform, RailDef travel) {
    // Names up to box14 are taken here, so a level that adds more goes on from box15.
    return liftLevel(scoring, travel)
        .add(hoverBox("box3", clip::flybox2, heap).byEdge())
        .add(crate("box2", heap))
        .add(std::move(platform))
        .add(triangle("box1", heap).byEdge())
        .add(triangle("box4", heap).byEdge())
        .add(triangle("box5", heap).byEdge())
        .add(triangle("box6", heap).byEdge())
        .add(parallelogram("box7").byEdge())
        .add(shelf())
        .add(goldenBox(stage.halfWidth))
        .add(triangle("box11", heap).byEdge())
        .add(plank())
        .add(triangle("box13", heap).byEdge())
        .add(triangle("box14", heap).byEdge());
}

/// The pieces that levels 29 and 30 begin with; each takes one crate out of the heap.
Level crateHeap(Scoring scoring, Point box2, Point box13) {
    // The two points are for box2 and box13, in that order, and swapping them still compiles.
    // Names up to box17 are taken, so the levels go on from box18.
    return liftLevel(scoring, longRail)
        .add(hoverBox("box3", clip::flybox2, heap).byEdge())
        .add(crate("box2", box2))
        .add(liftByWall())
        .add(crate("box1", heap))
        .add(crate("box4", heap))
        .add(crate("box5", heap))
        .add(crate("box6", heap))
        .add(parallelogram("box7").byEdge())
        .add(shelf())
        .add(goldenBox(stage.halfWidth))
        .add(crate("box11", heap))
        .add(plank())
        .add(crate("box13", box13))
        .add(crate("box14", heap))
        .add(goldenBar("box15", 150))
        .add(goldenBar("box16", 200))
        .add(goldenBar("box17", 450));
}

// The first lift, in a small heap of triangles.
Level level26() {
    // 540 - 60 - 10 = 470 puts the right edge of the 60 px box at 500, 10 px short of the wall's
    // face at 510.
    const Point byRightWall{stage.width - clip::flybox2.width - 10, 300};
    // The points are divided by the seconds taken, so 52000 / 2000 means that the third star needs
    // a win in less than about 26 s.
    return liftLevel({.points = 52000, .stars = {1600, 1800, 2000}}, shortRail)
        .add(hoverBox("box3", clip::flybox2, byRightWall).byEdge())
        .add(crate("box2", heap))
        .add(liftInHeap(clip::updown))
        .add(triangle("box1", heap).byEdge())
        .add(triangle("box4", heap).byEdge())
        .add(triangle("box5", heap).byEdge())
        .add(triangle("box6", heap).byEdge())
        .add(parallelogram("box7").byEdge())
        .add(shelf())
        .add(goldenBox(stage.halfWidth))
        .lamp()
        .explain(Instructions::lift);
}

// Seven triangles, a plank and a narrower lift.
Level level27() {
    return triangleHeap({.points = 54000, .stars = {600, 800, 1000}}, liftInHeap(clip::cupdowner2),
                        shortRail)
        .lamp();
}

// The lift runs up the left wall, to three golden bars at the shelf.
Level level28() {
    return triangleHeap({.points = 56000, .stars = {600, 800, 1000}}, liftByWall(), longRail)
        .add(goldenBar("box15", 150))
        .add(goldenBar("box16", 200))
        .add(goldenBar("box17", 450))
        .lamp();
}

// Thirteen crates, five of them falling from beside the shelf.
Level level29() {
    const Point onFloor{200, stage.height - 105 - clip::smallbox2.height / 2};
    // The five crates share this one point with the golden bar box17, so they start inside one
    // another.
    const Point besideShelf{450, shelfLine};
    return crateHeap({.points = 58000, .stars = {200, 300, 500}}, onFloor, heap)
        .add(crate("box18", besideShelf))
        .add(crate("box19", besideShelf))
        .add(crate("box20", besideShelf))
        .add(crate("box21", besideShelf))
        .add(crate("box22", besideShelf))
        .lamp();
}

// Crates and triangles in one heap, and a crate under the lift.
Level level30() {
    // 743 - 62 - 10 = 671 puts the crate's top at 640, well below the platform, which starts at y
    // 300 over the same x.
    const Point underLift{50, goalLine - clip::smallbox2.height - 10};
    return crateHeap({.points = 60000, .stars = {400, 600, 800}}, heap, underLift)
        .add(triangle("box18", heap).byEdge())
        .add(triangle("box19", heap).byEdge())
        .add(triangle("box20", heap).byEdge())
        .add(triangle("box21", heap).byEdge())
        .add(triangle("box22", heap).byEdge())
        .lamp();
}

} // namespace

// Each call builds all five levels anew. The keys are written by hand and have to match the level
// numbers, since describeLevel() goes by them alone.
Family liftLevels() {
    return {{26, level26()}, {27, level27()}, {28, level28()}, {29, level29()}, {30, level30()}};
}

} // namespace stapelwerk
