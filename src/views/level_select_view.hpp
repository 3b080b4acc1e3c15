/*
 * Declares the level selection, which joins music, settings and score upload with a grid of tiles.
 * The constructor passes music_ on to settings_, so music_ has to stay declared before it.
 */
#pragma once

#include "views/score_upload.hpp"
#include "views/settings_menu.hpp"

#include <array>

namespace stapelwerk {

class LevelSelectView final : public View {
public:
    explicit LevelSelectView(Context& context);

    std::string_view name() const override { return "levels"; }
    void compose(Sheet& sheet) override;
    void frame() override;
    void back() override { context_.showHome(Slide::backwards); }

private:
    void composeTile(Sheet& sheet, int level, Rect area);
    void shareScore();
    void fetchFriends();

    Context& context_;
    Music music_;
    SettingsMenu settings_;
    ScoreUpload upload_;
    HttpClient::Pending friendsRequest_;

    std::string totalPoints_;
    int lastOpenLevel_;
    // Indexed by level number less one.
    std::array<int, levelCount> stars_{};
    Countdown musicTimer_{100};
    double busyAngle_ = 0;
};

} // namespace stapelwerk
