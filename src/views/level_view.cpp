/*
 * Runs one level on screen: pointer input and frame ticks go into the game, and the events they
 * raise come back through handleEvents, which updates progress, music and the end state. Composing
 * reads that state afresh and layers the playfield, veil, icons, end picture and pop-ups from back
 * to front. A win starts a countdown that leaves the screen by itself, while a loss waits for the
 * player to choose between leaving and retrying.
 */
#include "views/level_view.hpp"

#include "levels/catalogue.hpp"
#include "play/score.hpp"
#include "views/level_icons.hpp"
#include "views/playfield.hpp"

namespace stapelwerk {
namespace {

// Names the surface under the playfield; press() compares against it to tell a touch on the open
// level from one on a control.
constexpr const char* worldControl = "world";

} // namespace

// Members are initialised in the order of their declaration: settings_ takes music_ and pages_
// reads the level out of game_, so those two must stay declared earlier.
LevelView::LevelView(Context& context, int number)
    : context_(context), number_(number), game_(describeLevel(number), context.random),
      music_(context, "level"),
      settings_(context.progress, music_, settingsIcon, [this] { leave(); }),
      pages_(game_.level().instructions) {
    music_.start();
}

void LevelView::compose(Sheet& sheet) {
    // Composed first, so that everything else lies above it.
    sheet.surface(worldControl, stage.aboveBanner(), [this] { settings_.close(); });
    composePlayfield(sheet, game_, gaze_);
    if (pages_.isOpen() || game_.phase() != Phase::playing) {
        composeVeil(sheet);
    }
    composeIcons(sheet);
    composeEnd(sheet);
    pages_.compose(sheet);
    if (offersRetry_) {
        composeLossButtons(
            sheet, [this] { leave(); }, [this] { context_.showLevel(number_, Slide::forwards); });
    }
    if (magnified_) {
        composeMagnifier(sheet, *magnified_, !game_.hand().isOverBody());
    }
    settings_.composePopUp(sheet);
}

void LevelView::composeIcons(Sheet& sheet) {
    const Level& level = game_.level();
    const bool isLost = game_.phase() == Phase::lost;
    if (!offersRetry_) {
        composeHints(sheet, level);
    }
    if (!isLost && !(result_ && level.isShooting())) {
        settings_.composeIcon(sheet);
    }
    if (level.hasBomb() && !isLost) {
        composeBombIcon(sheet, game_.bomb().state(), [this] { game_.toggleBomb(); });
    }
}

void LevelView::composeEnd(Sheet& sheet) const {
    const Level& level = game_.level();
    if (result_) {
        composeWin(sheet, *result_);
    } else if (game_.phase() == Phase::lost) {
        // With one shot released the early picture is used if the level has one; from the second
        // release on it is the ordinary one.
        const bool isEarly = level.earlyLossPicture && game_.slingshot().releasedCount() < 2;
        composeLoss(sheet, isEarly ? *level.earlyLossPicture : level.lossPicture);
    }
}

void LevelView::composeReserve(Sheet& sheet) {
    composePlayfieldReserve(sheet, game_.level());
    composeMagnifier(sheet, {}, true);
    if (game_.level().hasBomb()) {
        composeBombIcon(sheet, BombState::armed, {});
        composeBombIcon(sheet, BombState::spent, {});
    }
    pages_.composeReserve(sheet);
    settings_.composeReserve(sheet);
}

void LevelView::press(Point point, const Control& under) {
    if (!offersRetry_) {
        context_.progress.count(trophy::toucher);
    }
    lookAt(point);
    // A touch on a control still reaches the game, marked as covered, instead of being dropped
    // here.
    if (under.name != worldControl) {
        game_.press(point, Cover::control);
    } else {
        game_.press(point, pages_.isOpen() ? Cover::veil : Cover::none);
    }
    handleEvents();
}

void LevelView::move(Point point) {
    lookAt(point);
    game_.move(point);
}

void LevelView::release() {
    game_.release();
    magnified_.reset();
}

bool LevelView::invitesPress(Point point) const {
    return game_.phase() == Phase::playing && !pages_.isOpen() &&
           game_.slingshot().offers(point - game_.camera());
}

void LevelView::lookAt(Point point) {
    pointer_ = point;
    // The camera is subtracted to get level coordinates. With the pointer at (200, 300), the
    // camera at (0, 50) and the box at (100, 250), the direction is that of (100, 0).
    gaze_ = angleOf(point - game_.camera() - game_.scene().actor(goldenBoxName).body.position);
}

void LevelView::back() {
    // Once the loss has been shown, handleEvents has counted it already, so only a pending one is
    // counted here.
    if (game_.isLossPending()) {
        context_.progress.count(trophy::loser);
    }
    leave();
}

void LevelView::frame() {
    if (endScreenTimer_.tick()) {
        // The frame goes on using members after this call, so the view has to outlive it.
        leave();
    }
    settings_.frame();
    game_.frame();
    if (game_.hand().isOverBody()) {
        magnified_ = pointer_;
    }
    handleEvents();
}

void LevelView::handleEvents() {
    for (const Event event : game_.takeEvents()) {
        switch (event) {
        case Event::exploded:
            context_.progress.count(trophy::explosion);
            break;
        case Event::won:
            recordWin();
            music_.endWith("win");
            endScreenTimer_.start();
            break;
        case Event::lost:
            music_.endWith("lose");
            break;
        case Event::lossShown:
            context_.progress.count(trophy::loser);
            magnified_.reset();
            // Set only now and not at the loss itself, so the retry buttons wait until the loss is
            // shown.
            offersRetry_ = true;
            break;
        }
    }
}

void LevelView::recordWin() {
    Progress& progress = context_.progress;
    const Scoring& scoring = game_.level().scoring;
    const int seconds = game_.seconds();
    // Must be asked before the win is stored, or the new time would be compared with itself. The
    // stars depend on the answer too.
    const bool isRecord = progress.wouldBeRecord(number_, seconds);
    const int points = pointsFor(scoring, seconds, context_.random);
    const Win win{number_, seconds, points, starsFor(scoring, points, isRecord)};
    progress.recordWin(win);
    result_ = {win, isRecord, progress.recordTime(number_)};
}

} // namespace stapelwerk
