#pragma once

#include "ui/sheet.hpp"

#include <string_view>

namespace stapelwerk {

/// A screen. It is made for one visit, and its timers, music and requests end with it.
class View {
public:
    View() = default;
    virtual ~View() = default;
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    virtual std::string_view name() const = 0;
    virtual void compose(Sheet& sheet) = 0;
    /// Draws what may appear later, so that it is rasterised before it is needed.
    virtual void composeReserve(Sheet& /*sheet*/) {}

    virtual void frame() = 0;
    virtual void back() = 0;

    // The raw pointer, for views that need more than taps.
    virtual void press(Point /*point*/, const Control& /*under*/) {}
    virtual void move(Point /*point*/) {}
    virtual void release() {}
    virtual void scroll(double /*pixels*/) {}
    /// Whether something that is no button wants the hand cursor at `point`.
    virtual bool invitesPress(Point /*point*/) const { return false; }
};

} // namespace stapelwerk
