/*
 * Turns a running session into a single line of JSON, for a reader outside the program.
 * stateReport gathers the store, the buttons, the texts and, if a level is open, everything in it,
 * built up from one small report per body, rail and shot. The ordered JSON type keeps the keys in
 * the order in which they are written here. Absent things are given as null and empty lists as [],
 * so the keys are the same in every report.
 */
#include "playtest/report.hpp"

#include "views/playfield.hpp"

#include <nlohmann/json.hpp>

namespace stapelwerk {
namespace {

using Json = nlohmann::ordered_json;

/// Whole numbers without a fraction.
Json number(double value) {
    // 3.0 becomes 3 and 2.5 stays 2.5. The limit of 1e15 keeps the conversion to an integer within
    // range, and NaN and infinity fail it, so they stay doubles, which the library writes as null.
    const bool isWhole = std::abs(value) < 1e15 && value == std::floor(value);
    return isWhole ? Json(static_cast<long long>(value)) : Json(value);
}

Json numbers(auto... values) {
    return Json::array({number(values)...});
}

/// The name of an enumerator, given all names in their order; "" gives null.
Json nameOf(auto enumerator, std::initializer_list<const char*> names) {
    // The enumerator's value is the index, so the names must follow the order of declaration and
    // there must be one for each enumerator.
    const std::string name = names.begin()[static_cast<std::size_t>(enumerator)];
    return name.empty() ? Json() : Json(name);
}

Json nameOf(ShapeKind shape) {
    return nameOf(shape, {"box", "circle", "polygon"});
}

Json bodyReport(const Actor& actor, Pose pose) {
    const BodyDef& body = actor.body;
    // A list made up of pairs that each begin with a string becomes a JSON object. The position
    // and angle come from the pose handed in, which is where the body is now, while the other
    // figures come from its definition.
    return {{"name", actor.name},
            {"clip", actor.clip ? Json(actor.clip->name) : Json()},
            {"shape", nameOf(body.shape.kind)},
            {"static", body.isStatic},
            {"x", number(pose.position.x)},
            {"y", number(pose.position.y)},
            {"angle", number(pose.angle)},
            {"w", number(body.shape.size.width)},
            {"h", number(body.shape.size.height)},
            {"density", number(body.material.density)},
            {"friction", number(body.material.friction)},
            {"restitution", number(body.material.restitution)},
            {"damping", number(body.material.damping)},
            {"test", nameOf(actor.test, {"", "centre", "edge"})},
            {"layer", actor.layer}};
}

Json railReport(const Rail& rail) {
    return {{"body", rail.piece},
            {"axis", rail.axis == Axis::horizontal ? numbers(1, 0) : numbers(0, 1)},
            {"lower", number(rail.def.lower)},
            {"upper", number(rail.def.upper)},
            {"force", number(rail.def.force)},
            {"speed", number(rail.def.speed)}};
}

Json shotReport(const Game& game, std::size_t index) {
    const Shot& shot = game.level().shots[index];
    const ShotState state = game.slingshot().stateOf(index);
    // Where a shot is depends on its state: a queued one is at its own waiting place, a waiting or
    // pulled one at the slingshot, and a released one wherever its body has gone. Only for the
    // last is the scene searched for a body of that name.
    Point position = state == ShotState::queued ? shot.waitsAt : game.slingshot().position();
    if (state == ShotState::released) {
        position = game.scene().pose(game.scene().actor(Slingshot::bodyName(index))).position;
    }
    return {{"clip", shot.clip.name},
            {"shape", nameOf(shot.shape)},
            {"anchor", numbers(shot.anchor.x, shot.anchor.y)},
            {"x", number(position.x)},
            {"y", number(position.y)},
            {"density", number(shot.material.density)},
            {"friction", number(shot.material.friction)},
            {"restitution", number(shot.material.restitution)},
            {"damping", number(shot.material.damping)},
            {"layer", shot.layer},
            {"state", nameOf(state, {"queued", "waiting", "pulled", "released"})}};
}

Json levelReport(const LevelView& view) {
    const Game& game = view.game();
    const Level& level = game.level();
    Json report{{"number", view.number()},
                {"phase", nameOf(game.phase(), {"playing", "won", "lost"})},
                {"seconds", game.seconds()},
                {"lamp", game.lamp() == Lamp::dark ? Json() : Json(pictureOf(game.lamp()))},
                {"camera", numbers(game.camera().x, game.camera().y)},
                {"k", level.scoring.points},
                {"stars", level.scoring.stars},
                {"layers", level.layers}};
    // The lists are created before they are filled, so that a level without ropes or rails reports
    // [] and not a missing key.
    for (const char* list : {"bodies", "ropes", "rails", "shots", "dots"}) {
        report[list] = Json::array();
    }
    for (const Actor& actor : game.scene().actors()) {
        report["bodies"].push_back(bodyReport(actor, game.scene().pose(actor)));
    }
    for (const Rope& rope : level.ropes) {
        report["ropes"].push_back(Json::array({rope.from, rope.to}));
    }
    for (const Rail& rail : level.rails) {
        report["rails"].push_back(railReport(rail));
    }
    for (std::size_t index = 0; index < level.shots.size(); ++index) {
        report["shots"].push_back(shotReport(game, index));
    }
    for (const Point dot : game.slingshot().dots()) {
        report["dots"].push_back(numbers(dot.x, dot.y));
    }
    return report;
}

std::string oneLine(const Json& report) {
    // An indent of -1 keeps everything on one line. Invalid UTF-8 is replaced, where the default
    // would throw and lose the whole report.
    return report.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

// Keeps the order of drawing, and a text that is drawn twice is listed twice.
std::vector<std::string> textsIn(const Drawings& drawings) {
    std::vector<std::string> texts;
    for (const Drawing& drawing : drawings) {
        if (const auto* text = std::get_if<Text>(&drawing)) {
            texts.push_back(text->text);
        }
    }
    return texts;
}

std::string stateReport(Session& session) {
    Json store = Json::object();
    for (const auto& [key, value] : session.store.readAll()) {
        const auto* text = std::get_if<std::string>(&value);
        // A stored value is either text or a number, and text stays text: "2" is reported with its
        // quotes, 2.0 as a plain 2.
        store[key] = text != nullptr ? Json(*text) : number(std::get<double>(value));
    }
    Json controls = Json::object();
    for (const Control& button : session.navigator().buttons()) {
        const Rect& area = button.area;
        // The name is the key, so of two buttons with the same name the later one would remain.
        controls[button.name] = numbers(area.x, area.y, area.width, area.height);
    }
    // Once the program has exited there is no view, and the screen is then called "exited".
    const View* view = session.navigator().view();
    const LevelView* level = session.levelView();
    return oneLine({{"screen", view != nullptr ? view->name() : "exited"},
                    {"store", store},
                    {"controls", controls},
                    {"texts", textsIn(session.application.drawings())},
                    {"music", !session.speaker.tune.empty()},
                    {"opened", session.openedAddresses},
                    {"level", level != nullptr ? levelReport(*level) : Json()}});
}

std::string sizesReport() {
    Json clips;
    for (const Clip& clip : clip::all) {
        // The first assignment turns the null value into an object. The name is copied into a
        // std::string to serve as the key.
        clips[std::string(clip.name)] = numbers(clip.width, clip.height);
    }
    return oneLine({{"stage", numbers(stage.width, stage.fullHeight)}, {"clips", clips}});
}

} // namespace stapelwerk
