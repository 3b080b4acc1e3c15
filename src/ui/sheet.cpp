/*
 * Turns a view's calls into two records, drawings to paint and controls to hit, each in the order
 * of the calls. That order is the stacking: what is added later lies on top.
 */
#include "ui/sheet.hpp"

#include <algorithm>

namespace stapelwerk {

void Sheet::picture(std::string name, Rect area, double angle, double opacity) {
    draw(Sprite{std::move(name), area, angle, {.alpha = opacity}});
}

void Sheet::text(std::string text, Rect area, TextStyle style) {
    draw(Text{std::move(text), area, style});
}

Rect Sheet::button(std::string name, std::string picture, Rect area, Action onTap) {
    const bool isDown = isPressed(name);
    const Rect drawn = isDown ? area.moved({0, 3}) : area;
    draw(Sprite{std::move(picture), drawn, 0, isDown ? Colour{0xC0C0C0} : Colour{}});
    // The control keeps the unshifted area, so a finger on the top edge does not lose it when the
    // picture sinks by 3. `name` may be moved only now that isPressed has read it.
    touchArea(std::move(name), area, std::move(onTap));
    return drawn;
}

void Sheet::touchArea(std::string name, Rect area, Action onTap) {
    controls_.push_back({std::move(name), area, std::move(onTap), true, isInPopUp_});
}

void Sheet::surface(std::string name, Rect area, Action onTap) {
    controls_.push_back({std::move(name), area, std::move(onTap), false, isInPopUp_});
}

const Control* Sheet::controlAt(Point point) const {
    const auto found =
        std::find_if(controls_.rbegin(), controls_.rend(),
                     [point](const Control& control) { return control.area.contains(point); });
    // Points into controls_, so adding another control may invalidate it.
    return found == controls_.rend() ? nullptr : &*found;
}

} // namespace stapelwerk
