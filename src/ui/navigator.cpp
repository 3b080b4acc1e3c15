/*
 * Passes input and frames to one view and swaps in the next when asked. go() just notes a maker;
 * carryOut(), called last by handle() and frame(), does the swap once the old view's code has
 * returned. Sheets are composed anew for each use, so a press and its release are matched by the
 * control's name. During a slide, back is the only input that reaches the view.
 */
#include "ui/navigator.hpp"

#include <utility>

namespace stapelwerk {
namespace {

void append(Drawings& drawings, double shift, const Drawings& more) {
    drawings.emplace_back(Shift{{shift, 0}});
    drawings.insert(drawings.end(), more.begin(), more.end());
}

} // namespace

void Navigator::go(ViewMaker maker, Slide slide) {
    next_ = std::move(maker);
    slide_ = slide;
}

void Navigator::carryOut() {
    if (!next_) {
        return;
    }
    // A press must be forgotten before the last picture is taken, or the old view could slide out
    // with its button pressed.
    pressed_.reset();
    outgoing_ = compose().takeDrawings();
    view_.reset(); // First, so that its end does not stop the next view's music.
    // next_ is emptied before the maker runs, so a go() from inside it is kept for the next
    // carryOut(); a maker that returns null leaves no view.
    view_ = std::exchange(next_, nullptr)();
    isViewNew_ = true;
    slideTimer_.stop();
    if (slide_ != Slide::none) {
        slideTimer_.start();
    }
}

void Navigator::handle(const Input& input) {
    if (input.kind == Input::Kind::move) {
        pointer_ = input.point;
        hasMoved_ = true;
    } else if (input.kind == Input::Kind::back && view_) {
        view_->back();
    } else if (input.kind == Input::Kind::press && isLive()) {
        press(input.point);
    } else if (input.kind == Input::Kind::release && isLive()) {
        release();
    } else if (input.kind == Input::Kind::scroll && isLive()) {
        view_->scroll(input.point.y);
    }
    carryOut();
}

void Navigator::press(Point point) {
    // A waiting move still goes by the old pointer_, so it is delivered first.
    deliverMove();
    pointer_ = point;
    const Sheet sheet = compose();
    const Control* control = sheet.controlAt(point);
    // The control is copied because the sheet ends with this method; one in a pop-up can be tapped
    // but is not reported to the view.
    pressed_ = control != nullptr ? std::optional(*control) : std::nullopt;
    if (pressed_ && !pressed_->isInPopUp) {
        view_->press(point, *pressed_);
    }
}

void Navigator::release() {
    deliverMove();
    view_->release();
    // Composed after the view has seen the release, so a tap needs a control of the same name to
    // be there still.
    const Sheet sheet = compose();
    const Control* control = sheet.controlAt(pointer_);
    const auto pressed = std::exchange(pressed_, std::nullopt);
    if (pressed && control != nullptr && control->name == pressed->name && control->onTap) {
        control->onTap();
    }
}

void Navigator::deliverMove() {
    if (std::exchange(hasMoved_, false)) {
        view_->move(pointer_);
    }
}

void Navigator::frame() {
    if (isLive()) {
        deliverMove();
        view_->frame();
    }
    slideTimer_.tick();
    carryOut();
}

Sheet Navigator::compose() const {
    // Sliding off the pressed control shows it as unpressed without forgetting the press.
    Sheet sheet(pressed_ && pressed_->area.contains(pointer_) ? pressed_->name : "");
    if (view_) {
        view_->compose(sheet);
    }
    return sheet;
}

Drawings Navigator::drawings() const {
    if (!isSliding()) {
        return compose().takeDrawings();
    }
    const double width = slide_ == Slide::forwards ? stage.width : -stage.width;
    // At a progress of 0.5 this is 0.125: going forwards, the new picture stands an eighth of the
    // stage to the right and the old one seven eighths to the left.
    const double left = std::pow(1 - slideTimer_.progress(), 3);
    Drawings both;
    append(both, width * (left - 1), outgoing_);
    append(both, width * left, compose().takeDrawings());
    both.emplace_back(Shift{});
    return both;
}

std::optional<Drawings> Navigator::takeReserve() {
    if (!std::exchange(isViewNew_, false) || !view_) {
        return std::nullopt;
    }
    Sheet sheet = compose();
    view_->composeReserve(sheet);
    return sheet.takeDrawings();
}

std::vector<Control> Navigator::buttons() const {
    std::vector<Control> buttons;
    const Sheet sheet = compose();
    for (const Control& control : sheet.controls()) {
        // A button whose centre is covered by another control is left out.
        if (isLive() && control.isButton && sheet.controlAt(control.area.centre()) == &control) {
            buttons.push_back(control);
        }
    }
    return buttons;
}

bool Navigator::pointsAtButton() const {
    if (!isLive()) {
        return false;
    }
    const Sheet sheet = compose();
    const Control* control = sheet.controlAt(pointer_);
    return (control != nullptr && control->isButton && control->onTap) ||
           view_->invitesPress(pointer_);
}

} // namespace stapelwerk
