#pragma once

#include "platform/drawing.hpp"

#include <functional>

namespace stapelwerk {

using Action = std::function<void()>;

/// A place that takes presses. A tap is a press and a release on controls of the same name.
struct Control {
    std::string name;
    Rect area;
    Action onTap;
    bool isButton = false;
    bool isInPopUp = false; ///< The view beneath does not hear of presses on it.
};

/// What a view shows and what can be tapped on it at one moment, bottom to top. Views compose a
/// new one from their state whenever it is needed, so there is no tree to keep in step.
class Sheet {
public:
    /// `pressed` names the control under a finger that is down.
    explicit Sheet(std::string pressed = {}) : pressed_(std::move(pressed)) {}

    void draw(Drawing drawing) { drawings_.push_back(std::move(drawing)); }
    void picture(std::string name, Rect area, double angle = 0, double opacity = 1);
    void text(std::string text, Rect area, TextStyle style);

    /// A picture that sinks in and darkens while it is pressed. Returns where it was drawn.
    Rect button(std::string name, std::string picture, Rect area, Action onTap);
    /// A button that the view draws itself.
    void touchArea(std::string name, Rect area, Action onTap);
    /// Takes presses without being a button.
    void surface(std::string name, Rect area, Action onTap = {});
    /// What is added from here on belongs to a pop-up.
    void beginPopUp() { isInPopUp_ = true; }

    bool isPressed(const std::string& name) const { return name == pressed_; }
    /// The topmost one, or null.
    const Control* controlAt(Point point) const;
    const std::vector<Control>& controls() const { return controls_; }
    Drawings takeDrawings() { return std::move(drawings_); }

private:
    std::string pressed_;
    Drawings drawings_;
    std::vector<Control> controls_;
    bool isInPopUp_ = false;
};

} // namespace stapelwerk
