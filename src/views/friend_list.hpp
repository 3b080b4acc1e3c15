#pragma once

#include "online/remote_photo.hpp"
#include "online/score_client.hpp"
#include "ui/sheet.hpp"

#include <map>

namespace stapelwerk {

/// The photo once it has come, and until then a stand-in.
void composePhoto(Sheet& sheet, const RemotePhoto* photo, Point corner);

/// A scrolling list of friends. Only the photos of rows that are seen are fetched.
class FriendList {
public:
    explicit FriendList(HttpClient& http) : http_(http) {}

    void show(std::vector<FriendScore> rows);
    void compose(Sheet& sheet) const;

    void press(Point point);
    void move(Point point);
    void release() { finger_.reset(); }
    void scroll(double pixels);

private:
    /// From the first row that is seen to the one after the last.
    std::pair<std::size_t, std::size_t> seenRows() const;
    double contentHeight() const;

    HttpClient& http_;
    std::vector<FriendScore> rows_;
    std::map<std::size_t, RemotePhoto> photos_;
    double scrolled_ = 0;
    std::optional<double> finger_;
};

} // namespace stapelwerk
