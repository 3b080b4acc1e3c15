/*
 * Prepares one picture and caption per trophy on construction, then lays them out in pairs on
 * shelves whenever it is composed. What is earned is read once, so the display stays as it was
 * when the screen opened.
 */
#include "views/trophies_view.hpp"

#include "ui/palette.hpp"

namespace stapelwerk {

TrophiesView::TrophiesView(Context& context)
    : context_(context), music_(context, "menu"), share_(context) {
    using std::to_string;
    const auto exhibit = [&](Trophy trophy, const std::string& verb, const std::string& what) {
        const bool isEarned = context.progress.hasEarned(trophy);
        exhibits_.push_back({"trophies/" + std::string(trophy.key) + (isEarned ? "" : "inactive"),
                             verb + ' ' + to_string(trophy.threshold + 1) + ' ' + what, isEarned});
    };
    exhibit(trophy::winner, "Win", "times");
    exhibit(trophy::loser, "Lose", "times");
    exhibit(trophy::explosion, "Set off", "bombs");
    exhibit(trophy::toucher, "Touch", "times");
    exhibit(trophy::slowest, "Win",
            "times in\nover " + to_string(trophy::slowSeconds) + " seconds");
    exhibit(trophy::fastest, "Win",
            "times in\nunder " + to_string(trophy::fastSeconds) + " seconds");
    music_.start();
}

void TrophiesView::compose(Sheet& sheet) {
    share_.composeBackdrop(sheet, "Trophies");
    for (std::size_t i = 0; i < exhibits_.size(); ++i) {
        const Exhibit& exhibit = exhibits_[i];
        // Two trophies share a shelf: index 3 is in row 1, at x 390 on the shelf at 500.
        const std::size_t row = i / 2;
        const double x = i % 2 == 0 ? 150 : 390;
        const double shelfTop = 268 + 232 * static_cast<double>(row);
        // The left trophy brings the shelf for both, drawn before either stands on it.
        if (i % 2 == 0) {
            sheet.picture("trophies/shelf", {30, shelfTop, 480, 26});
        }
        sheet.picture(exhibit.picture, {x - 75, shelfTop - 149, 150, 150});
        // The third row's captions have two lines, so their centre lies 10 lower.
        sheet.text(exhibit.caption, Rect::around({x, shelfTop + (row < 2 ? 44 : 54)}, {230, 56}),
                   paragraph(20, exhibit.isEarned ? palette::paper : palette::steel));
    }
    share_.composeButtons(sheet, *this);
}

} // namespace stapelwerk
