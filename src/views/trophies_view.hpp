/*
 * Shows the trophies with the shared back and share buttons, and passes each frame on to the share
 * menu, whose login and upload depend on it.
 */
#pragma once

#include "views/music.hpp"
#include "views/share_menu.hpp"

namespace stapelwerk {

class TrophiesView final : public View {
public:
    explicit TrophiesView(Context& context);

    std::string_view name() const override { return "trophies"; }
    void compose(Sheet& sheet) override;
    void frame() override { share_.frame(); }
    void back() override { context_.showHome(Slide::backwards); }

private:
    struct Exhibit {
        std::string picture;
        std::string caption;
        // Chooses the caption's colour only; the picture's name already reflects the state.
        bool isEarned = false;
    };

    Context& context_;
    Music music_;
    ShareMenu share_;
    std::vector<Exhibit> exhibits_;
};

} // namespace stapelwerk
