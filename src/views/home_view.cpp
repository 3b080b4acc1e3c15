/*
 * Shows the title with its buttons and leads on to the level selection. A tap on play does not
 * change the screen itself: it sets isLoading_ and starts the timer, compose() then swaps the
 * button for a turning picture, and frame() moves on when the timer ticks.
 */
#include "views/home_view.hpp"

#include "ui/palette.hpp"

#include <numbers>

namespace stapelwerk {
namespace {

void composeSideButton(Sheet& sheet, std::string name, std::string picture, std::string caption,
                       double x, Action onTap) {
    sheet.button(std::move(name), std::move(picture), Rect::around({x, 775}, {92, 92}),
                 std::move(onTap));
    sheet.text(std::move(caption), Rect::around({x, 840}, {140, 30}), lightText(20));
}

} // namespace

HomeView::HomeView(Context& context) : context_(context) {
    // Runs on each visit, since the view is made anew every time.
    context_.progress.writeFirstSettings();
}

void HomeView::compose(Sheet& sheet) {
    sheet.picture("pictures/bg2", stage.bounds());
    sheet.picture("pictures/homeScene", stage.aboveBanner());
    sheet.text("Wendel", Rect::around({stage.halfWidth, 132}, {360, 90}), lightText(70));
    sheet.text("the Box", Rect::around({stage.halfWidth, 196}, {360, 60}), lightText(46));

    composeSideButton(sheet, "brand", "pictures/facebook", "Our page", 105,
                      [this] { context_.platform.openAddress(context_.settings.brandPage); });
    composeSideButton(sheet, "trophies", "trophies/trophies", "Trophies", 435,
                      [this] { context_.showTrophies(); });

    // Leaving out the play button while loading also removes its control, so the timer cannot be
    // started again by a second tap.
    if (isLoading_) {
        const Point middle = stage.bounds().centre();
        sheet.draw(Panel{stage.bounds(), {palette::night.rgb, 0.6}});
        // The corner radii are half the sides, which makes discs of radius 114 and 108 and leaves
        // a wooden ring 6 wide.
        sheet.draw(Panel{Rect::around(middle, {228, 228}), palette::wood, 114});
        sheet.draw(Panel{Rect::around(middle, {216, 216}), palette::night, 108});
        sheet.picture("pictures/loading", Rect::around(middle, {126, 126}),
                      2 * std::numbers::pi * loadingTimer_.progress());
    } else {
        sheet.button("play", "pictures/play", Rect::around({stage.halfWidth, 760}, {150, 150}),
                     [this] {
                         isLoading_ = true;
                         loadingTimer_.start();
                     });
    }
}

void HomeView::frame() {
    if (loadingTimer_.tick()) {
        context_.showLevels(Slide::forwards);
    }
}

} // namespace stapelwerk
