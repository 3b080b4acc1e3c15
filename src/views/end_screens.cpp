/*
 * Composes the veil, the win panel and the loss picture with its buttons onto a sheet that the
 * caller supplies. Nothing is kept between calls: results and actions come in as arguments. Most
 * places are offsets from `middle`, the centre of the stage without the banner.
 */
#include "views/end_screens.hpp"

#include "base/stage.hpp"
#include "ui/palette.hpp"

#include <array>

namespace stapelwerk {
namespace {

constexpr Point middle{stage.halfWidth, stage.height / 2};

void composeStars(Sheet& sheet, int earned) {
    constexpr std::array<Point, 3> places{{{-58, 175}, {24, 139}, {93, 178}}};
    constexpr Point hotSpot{54, 40}; // The point of a star's picture that lies on its place.
    for (const Point place : places) {
        // Counts down as it goes: with 2 earned the tests are 2 > 0, 1 > 0 and 0 > 0, giving two
        // full stars and an empty one.
        sheet.picture(earned-- > 0 ? "pictures/star" : "pictures/starEmpty",
                      Rect::at(middle + place - hotSpot, {68, 68}));
    }
}

void composeBigButton(Sheet& sheet, std::string name, std::string picture, std::string caption,
                      double left, Action onTap) {
    const Rect drawn =
        sheet.button(std::move(name), std::move(picture),
                     Rect::at(middle + Point{left, -250}, {145, 145}), std::move(onTap));
    // Placed from the drawn area, so the caption sinks together with the pressed button.
    sheet.text(std::move(caption), {drawn.x, drawn.y + 99, drawn.width, 30}, lightText(22));
}

} // namespace

void composeVeil(Sheet& sheet) {
    sheet.draw(Panel{stage.aboveBanner(), {0xFFFFFF, 0.8}});
}

void composeWin(Sheet& sheet, const Result& result) {
    constexpr Rect panel = Rect::at(middle - Point{110, 100}, {220, 204});
    sheet.picture(result.isRecord ? "pictures/recordwonbox1" : "pictures/wonbox1", panel);
    sheet.text(result.isRecord ? "New record!" : "Well done!",
               {panel.x, panel.y + 58, panel.width, 34}, lightText(24));
    composeStars(sheet, result.win.stars);

    Rect line = Rect::at(middle + Point{-70, 2}, {156, 28});
    for (const std::string& text :
         {"Time: " + std::to_string(result.win.seconds), "Record: " + result.recordTime,
          "Points: " + std::to_string(result.win.points)}) {
        sheet.text(text, line, leftText(22, palette::ink));
        // Moves the one rectangle down by its height of 28, so the lines start 2, 30 and 58 below
        // the middle.
        line.y += line.height;
    }
}

void composeLoss(Sheet& sheet, Point corner) {
    constexpr Size natural{280, 170};
    // Fits the picture between equal side margins. If these leave a width of 420, the scale is 1.5
    // and the text starts 116 * 1.5 = 174 below the panel's top.
    const double scale = (stage.width - 2 * corner.x) / natural.width;
    const Rect panel = Rect::at(corner, natural * scale);
    sheet.picture("pictures/lostbox", panel);
    sheet.text("Oh no, it fell!", {panel.x, panel.y + 116 * scale, panel.width, 40 * scale},
               lightText(26 * scale));
}

void composeLossButtons(Sheet& sheet, Action menu, Action retry) {
    // At 145 wide the buttons span -165 to -20 and 20 to 165, which is even about the middle.
    composeBigButton(sheet, "menu", "pictures/backwards", "Levels", -165, std::move(menu));
    composeBigButton(sheet, "retry", "pictures/tryagain", "Try again", 20, std::move(retry));
}

} // namespace stapelwerk
