/*
 * Keeps a scroll offset over rows of fixed height and draws just the rows that meet the window.
 * Both the drawing and the making of photos take their range from seenRows(), so each change of
 * rows or offset has to go through scroll() before the next compose().
 */
#include "views/friend_list.hpp"

#include "base/stage.hpp"
#include "ui/palette.hpp"

#include <algorithm>

namespace stapelwerk {
namespace {

constexpr Rect window{40, 216, 460, 598};
constexpr double rowPitch = 72;

} // namespace

void composePhoto(Sheet& sheet, const RemotePhoto* photo, Point corner) {
    const Rect area = Rect::at(corner, {50, 50});
    if (photo != nullptr && photo->bitmap()) {
        sheet.draw(Photo{photo->bitmap(), area});
    } else {
        sheet.picture("pictures/avatar", area);
    }
}

void FriendList::show(std::vector<FriendScore> rows) {
    rows_ = std::move(rows);
    // Moves nothing by itself, but clamps the old offset to the new list and makes the photos of
    // the rows now in sight.
    scroll(0);
}

void FriendList::compose(Sheet& sheet) const {
    // Cuts off rows that stick out of the window; the second Crop below opens the whole stage
    // again.
    sheet.draw(Crop{window});
    const auto [first, end] = seenRows();
    for (std::size_t i = first; i < end; ++i) {
        const double top = window.y + rowPitch * static_cast<double>(i) - scrolled_;
        sheet.draw(
            Panel{{window.x, top, window.width, rowPitch - 6}, {palette::steel.rgb, 0.16}, 12});
        // at() throws for a row without an entry, so scroll() must have seen the same range first.
        composePhoto(sheet, &photos_.at(i), {window.x + 12, top + 8});
        sheet.text(rows_[i].username, {window.x + 76, top + 7, 370, 28},
                   leftText(22, palette::paper));
        sheet.text(rows_[i].points, {window.x + 76, top + 34, 370, 26},
                   leftText(20, palette::gold));
    }
    sheet.draw(Crop{stage.bounds()});

    if (contentHeight() > window.height) {
        // The bar's length is to the window as the window is to the content, but at least 40.
        // Twenty rows make 1440, so it is 598 * 598 / 1440, about 248, and travels the other 350
        // while the list scrolls 842.
        const double length = std::max(window.height * window.height / contentHeight(), 40.0);
        const double travel = (window.height - length) / (contentHeight() - window.height);
        sheet.draw(Panel{{window.right() + 8, window.y + scrolled_ * travel, 6, length},
                         {palette::steel.rgb, 0.7},
                         3});
    }
}

void FriendList::press(Point point) {
    if (window.contains(point)) {
        finger_ = point.y;
    }
}

void FriendList::move(Point point) {
    if (finger_) {
        // A finger moving up gives a positive distance, which scrolls towards the end of the list.
        scroll(*finger_ - point.y);
        finger_ = point.y;
    }
}

void FriendList::scroll(double pixels) {
    // A list shorter than the window gets an upper limit of 0 and stays put.
    scrolled_ = std::clamp(scrolled_ + pixels, 0.0, std::max(contentHeight() - window.height, 0.0));
    const auto [first, end] = seenRows();
    for (std::size_t i = first; i < end; ++i) {
        // Leaves an existing entry alone, so scrolling back does not make a photo anew.
        photos_.try_emplace(i, http_, rows_[i].picture);
    }
}

std::pair<std::size_t, std::size_t> FriendList::seenRows() const {
    const auto rowAt = [](double y) { return static_cast<std::size_t>(y / rowPitch); };
    // Scrolled by 100, the window spans 100 to 698: rows 1 to 9, returned as 1 and 10. An empty
    // list gives 0 and 0.
    return {rowAt(scrolled_), std::min(rowAt(scrolled_ + window.height) + 1, rows_.size())};
}

double FriendList::contentHeight() const {
    return rowPitch * static_cast<double>(rows_.size());
}

} // namespace stapelwerk
