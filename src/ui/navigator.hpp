#pragma once

#include "base/countdown.hpp"
#include "platform/input.hpp"
#include "ui/view.hpp"

#include <memory>
#include <optional>

namespace stapelwerk {

enum class Slide { none, forwards, backwards };

/// Holds the view that is showing, gives it input and frames, and slides the next one in.
/// Every way back leads to a fresh view, so nothing is kept beneath the current one.
class Navigator {
public:
    using ViewMaker = std::function<std::unique_ptr<View>()>;

    /// Takes effect at the next carryOut(), so a view is never ended from inside its own code.
    /// A maker of null leaves no view.
    void go(ViewMaker maker, Slide slide);
    /// Follows every input and every frame.
    void carryOut();

    void handle(const Input& input);
    /// A view's time begins once it has slid in.
    void frame();

    View* view() const { return view_.get(); }
    bool isSliding() const { return slideTimer_.isRunning(); }
    Drawings drawings() const;
    /// What a new view may come to show; given once for each view.
    std::optional<Drawings> takeReserve();
    /// The buttons that can be tapped now.
    std::vector<Control> buttons() const;
    bool pointsAtButton() const;

private:
    void press(Point point);
    void release();
    void deliverMove();
    Sheet compose() const;
    bool isLive() const { return view_ && !isSliding(); }

    std::unique_ptr<View> view_;
    bool isViewNew_ = false;
    ViewMaker next_;

    Slide slide_ = Slide::none;
    Countdown slideTimer_{300};
    Drawings outgoing_; ///< The last picture of the view that has ended.

    Point pointer_;
    bool hasMoved_ = false; ///< Moves are merged to one a frame.
    std::optional<Control> pressed_;
};

} // namespace stapelwerk
