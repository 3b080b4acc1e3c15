#pragma once

#include "levels/piece.hpp"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace stapelwerk {

/// A star is earned for each of these that the points exceed.
using StarThresholds = std::array<int, 3>;

struct Scoring {
    int points = 0; ///< Divided by the seconds that the win took.
    StarThresholds stars{};
    std::optional<StarThresholds> starsWithoutRecord{};
};

/// Keeps the centres of two pieces at their distance.
struct Rope {
    std::string from;
    std::string to;
    bool isYoke = false; ///< Not drawn; holds two rail boxes at one height.
};

struct Rail {
    std::string piece;
    Axis axis = Axis::horizontal;
    RailDef def{};
};

/// Names in the drawing order that are not pieces. Ropes are "rope1", "rope2", ...
namespace layer {
inline constexpr const char* lamp = "lamp";
inline constexpr const char* guideLine = "guideLine";
inline constexpr const char* slingshot = "slingshot"; ///< The preview's dots lie on top of it.
std::string rope(std::size_t index);
} // namespace layer

/// Something to pull back and let fly. Its body has the size of its clip.
struct Shot {
    Clip clip{};
    ShapeKind shape = ShapeKind::box;
    Point anchor{};
    Point waitsAt = anchor;
    Material material{};
    std::string layer = layer::slingshot; ///< It is drawn just above this.
    int dots = 10;
};

enum class Ground {
    floor,
    pit,     ///< The floor ends at x 294.
    ledge,   ///< The same short floor, under a strip that shows a whole floor.
    pedestal ///< Nothing but a stand for the golden box.
};

/// What a finger does to a piece.
enum class Grip { none, drag, fling };

enum class PitCheck { none, whenLetGo, always };

/// The pieces that the view follows; with neither it stands still.
struct CameraTargets {
    std::string sideways{};
    std::string upwards{};
};

enum class Instructions { none, stacking, hovering, lift, bomb, wind, slingshot };

/// All that sets one level apart from the others. Bodies are made in the order they are added, and
/// everything is drawn in the order it is described, unless drawOrder() says otherwise.
struct Level {
    Scoring scoring{};
    std::vector<Piece> pieces{};
    std::vector<Rope> ropes{};
    std::vector<Rail> rails{};
    std::vector<Shot> shots{};
    std::vector<std::string> layers{}; ///< Bottom to top.

    Ground ground = Ground::floor;
    bool hasCeiling = true;
    double rightWall = stage.width - 30; ///< The x of its face.
    Grip grip = Grip::drag;
    PitCheck pitCheck = PitCheck::none;
    CameraTargets camera{};
    bool previewInLiveWorld = false;
    bool watchedFromStart = false; ///< The stage check does not wait for the first shot.
    Instructions instructions = Instructions::none;
    std::optional<Point> wind{};             ///< The place of a gust that is only a picture.
    Point lossPicture{130, 405};             ///< Its corner on the screen.
    std::optional<Point> earlyLossPicture{}; ///< Its corner before the second shot.

    Level& add(Piece piece);
    /// The status lamp on the golden box.
    Level& lamp();
    /// The dotted line at the height of the golden box's top.
    Level& guideLine();
    /// The pieces may be added later: only the place in the drawing order is taken here.
    Level& rope(std::string from, std::string to);
    Level& yoke(std::string from, std::string to);
    Level& rail(std::string piece, Axis axis, RailDef def);
    /// The shots in the order they are handed out; takes the place of layer::slingshot.
    Level& slingshot(std::vector<Shot> queue);
    /// Replaces the drawing order; it must name the same things.
    Level& drawOrder(std::vector<std::string> bottomToTop);

    Level& openTop();
    /// Moves the right wall 340 px out, and lets the view follow `piece` sideways.
    Level& wideWorld(std::string piece);
    Level& followUpwards(std::string piece);
    Level& flinging();
    Level& pitUnderFinger();
    Level& onLedge();
    Level& livePreview();
    Level& watchFromStart();
    Level& explain(Instructions pages);
    Level& windAt(Point place);
    Level& earlyLossAt(Point corner);

    bool isShooting() const { return !shots.empty(); }
    bool hasBomb() const;
    bool scrolls() const { return !camera.sideways.empty() || !camera.upwards.empty(); }
};

/// A floor, a ceiling and two walls; pieces are dragged.
Level dragLevel(Scoring scoring);
/// A drag level with a short floor, lost when a piece is in the pit and no finger is down.
/// With a breakable block it has a bomb.
Level pitLevel(Scoring scoring);
/// A pedestal in place of the floor, and no dragging.
Level shootLevel(Scoring scoring);
Level shootAndDragLevel(Scoring scoring);

/// The floor or pedestal, to which all rails are fixed.
inline constexpr const char* groundName = "_groundBody";
/// The ground, the ceiling and the walls.
std::vector<Piece> boundariesOf(const Level& level);

} // namespace stapelwerk
