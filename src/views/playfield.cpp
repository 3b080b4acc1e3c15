/*
 * Draws a running level layer by layer, in the order that the level lists them. For each layer the
 * actors come first, then whatever else belongs there, such as eyes, lamp, dots or a rope.
 * Positions are turned from level into stage coordinates by adding the camera and are then
 * rounded, so all parts shift together. A separate function draws the pictures that may turn up
 * later in the level.
 */
#include "views/playfield.hpp"

#include "views/scenery.hpp"

namespace stapelwerk {
namespace {

// Eight pictures of two frames each let a blast show for 16 frames.
constexpr int blastPictures = 8;
constexpr int framesPerBlastPicture = 2;

std::string clipNamed(std::string_view name) {
    return "clips/" + std::string(name);
}

/// Rounded far below a pixel, so that a body at rest gives the same drawing in every frame.
Point onStage(Point inLevel, const Game& game) {
    // Snaps to sixteenths of a pixel: 10.03 becomes 160.48, is rounded to 160 and comes back as
    // 10.
    const Point fine = (inLevel + game.camera()) * 16;
    return Point{std::round(fine.x), std::round(fine.y)} / 16;
}

Pose onStage(const Actor& actor, const Game& game) {
    const Pose pose = game.scene().pose(actor);
    return {onStage(pose.position, game), std::round(pose.angle * 2048) / 2048};
}

Point placeOf(std::string_view name, const Game& game) {
    return onStage(game.scene().actor(name), game).position;
}

void composeClip(Sheet& sheet, const Clip& clip, Pose pose, double opacity = 1) {
    sheet.picture(clipNamed(clip.name), Rect::around(pose.position, clip.size()), pose.angle,
                  opacity);
}

void composeShard(Sheet& sheet, const Clip& block, const Polygon& corners, Pose pose) {
    sheet.draw(Cutout{clipNamed(block.name), block.size(), corners, pose});
    // Starting from the last corner closes the outline: corners A, B, C give the lines CA, AB and
    // BC. The polygon must not be empty.
    Point last = corners.back();
    for (const Point corner : corners) {
        sheet.draw(Line{pose.place(last), pose.place(corner), 1, {0x000000}});
        last = corner;
    }
}

void composeLamp(Sheet& sheet, Lamp lamp, Point goldenBox) {
    if (lamp != Lamp::dark) {
        sheet.picture(clipNamed(pictureOf(lamp)), Rect::at(goldenBox - Point{25, 6}, {50, 50}));
    }
}

void composeEyes(Sheet& sheet, Point goldenBox, double gaze) {
    for (const double side : {-22, 22}) {
        sheet.picture("clips/eye", Rect::around(goldenBox + Point{side, -24}, {30, 30}), gaze);
    }
}

void composeBlast(Sheet& sheet, Blast blast) {
    // Ages 0 and 1 give picture 1 and age 15 gives picture 8; from age 16 on the number is past
    // the end and nothing is drawn.
    if (const int picture = blast.age / framesPerBlastPicture + 1; picture <= blastPictures) {
        sheet.picture("clips/explosion" + std::to_string(picture),
                      Rect::around(blast.centre, {220, 220}));
    }
}

void composeMark(Sheet& sheet, Point corner, Colour fill, double radius) {
    const Rect square = Rect::at(corner, {5, 5});
    // Shrinking by -1 grows the square, so this black panel leaves a one pixel border around the
    // fill drawn over it.
    sheet.draw(Panel{square.shrunk(-1), {0x000000}, radius * 2});
    sheet.draw(Panel{square, fill, radius});
}

void composeDot(Sheet& sheet, Point corner) {
    composeMark(sheet, corner, {0xDCF81C}, 1);
}

void composeGuideLine(Sheet& sheet, Point centre) {
    constexpr int pitch = 10;
    const Rect box = Rect::around(centre, clip::smallbox4Gold.size());
    // A row ends with the first square that reaches `end`. Returns how far that is.
    const auto composeRow = [&](double start, double end) {
        // The test follows the drawing, so a row has at least one square, even if the end is
        // already reached.
        for (int step = 0;; step += pitch) {
            composeMark(sheet, {start + step, box.y}, {0xD60000, 0.8}, 0);
            // Five pixels of square and one of border. With an end of 232, the square at 220
            // reaches 226 and the one at 230 reaches 236, which is returned.
            if (const double reach = start + step + 6; reach >= end) {
                return reach;
            }
        }
    };
    // The inner call fills the stretch left of the box. Its overshoot is carried across the box's
    // width, so a row that runs 4 pixels into the box resumes 4 pixels after its right edge.
    composeRow(composeRow(0, box.x) + box.width, stage.width);
}

/// Tells a piece that is fixed to the wall from its loose twins.
void composeScrews(Sheet& sheet, const Shape& shape, Point centre) {
    const auto screw = [&](Point offset) {
        sheet.picture("clips/screw", Rect::around(centre + offset, {14, 14}));
    };
    // Shapes other than boxes get a single screw, which sits a sixth of the height below the
    // centre in a polygon.
    if (shape.kind != ShapeKind::box) {
        screw({0, shape.kind == ShapeKind::polygon ? shape.size.height / 6 : 0});
        return;
    }
    const Point corner{shape.size.width / 2 - 9, shape.size.height / 2 - 9};
    // True for heights below 32: at 30 the corner offset is 6, and one screw at mid-height on each
    // side replaces the pair that would crowd together.
    const bool isPlank = corner.y < 7;
    for (const double side : {-1, 1}) {
        screw({side * corner.x, isPlank ? 0 : -corner.y});
        if (!isPlank) {
            screw({side * corner.x, corner.y});
        }
    }
}

void composeActors(Sheet& sheet, const Game& game, const std::string& layer) {
    for (const Actor& actor : game.scene().actors()) {
        if (actor.layer != layer || !actor.clip) {
            continue;
        }
        const Pose pose = onStage(actor, game);
        // A breakable actor is drawn whole while it is static; once loose, only the part within
        // its body's corners is cut from the picture.
        if (actor.breakable && !actor.body.isStatic) {
            composeShard(sheet, *actor.clip, actor.body.shape.corners, pose);
        } else {
            composeClip(sheet, *actor.clip, pose);
        }
        if (actor.body.isStatic && !actor.breakable && actor.name != goldenBoxName) {
            composeScrews(sheet, actor.body.shape, pose.position);
        }
    }
    // The loaded shot is drawn apart from the scene's actors, half transparent, at the slingshot's
    // position. There may be none.
    if (const Shot* shot = game.slingshot().loaded(); shot != nullptr && shot->layer == layer) {
        composeClip(sheet, shot->clip, {onStage(game.slingshot().position(), game)}, 0.6);
    }
}

void composeRope(Sheet& sheet, const Game& game, const std::string& layer) {
    const std::vector<Rope>& ropes = game.level().ropes;
    for (std::size_t i = 0; i < ropes.size(); ++i) {
        // Each rope has a layer of its own, found by its index; a layer that matches no rope draws
        // nothing.
        if (layer == layer::rope(i)) {
            sheet.draw(
                Line{placeOf(ropes[i].from, game), placeOf(ropes[i].to, game), 6, {0x999999}});
        }
    }
}

} // namespace

std::string_view pictureOf(Lamp lamp) {
    switch (lamp) {
    case Lamp::levelFail:
        return "levelFail";
    case Lamp::timerRunning:
        return "timerRunning";
    case Lamp::levelSuccess:
        return "levelSuccess";
    case Lamp::dark:
        // Yields the empty name below, so callers must test for dark before building a file name,
        // as composeLamp does.
        break;
    }
    return "";
}

void composePlayfield(Sheet& sheet, const Game& game, double gaze) {
    // The level's origin on stage is the camera itself, rounded in the same way as the pieces, so
    // scenery and pieces do not drift against each other.
    composeScenery(sheet, game.level(), onStage(Point{}, game));
    const Point wendel = placeOf(goldenBoxName, game);
    for (const std::string& layer : game.level().layers) {
        composeActors(sheet, game, layer);
        if (layer == goldenBoxName) {
            composeEyes(sheet, wendel, gaze);
            // Drawn after the eyes, so the blast covers the box.
            if (const auto& blast = game.bomb().blast()) {
                composeBlast(sheet, *blast);
            }
        } else if (layer == layer::lamp) {
            composeLamp(sheet, game.lamp(), wendel);
        } else if (layer == layer::guideLine) {
            composeGuideLine(sheet, wendel);
        } else if (layer == layer::slingshot) {
            for (const Point dot : game.slingshot().dots()) {
                composeDot(sheet, onStage(dot, game));
            }
        } else {
            composeRope(sheet, game, layer);
        }
    }
}

void composePlayfieldReserve(Sheet& sheet, const Level& level) {
    for (const Lamp lamp : {Lamp::levelFail, Lamp::timerRunning, Lamp::levelSuccess}) {
        composeLamp(sheet, lamp, {});
    }
    for (const Shot& shot : level.shots) {
        composeClip(sheet, shot.clip, {});
    }
    composeDot(sheet, {});
    if (level.hasBomb()) {
        // Any triangle will do here, as only the block's picture and the way of drawing matter.
        composeShard(sheet, clip::smallbox2_explosion, {{0, 0}, {1, 0}, {0, 1}}, {});
        for (int picture = 0; picture < blastPictures; ++picture) {
            // Ages 0, 2, 4 up to 14 bring up each of the eight pictures once.
            composeBlast(sheet, {{}, picture * framesPerBlastPicture});
        }
    }
}

} // namespace stapelwerk
