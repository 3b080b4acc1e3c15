/*
 * Declares the entry screen, from which back leaves the game; isLoading_ and loadingTimer_ span
 * the pause after a tap on play.
 */
#pragma once

#include "views/context.hpp"

namespace stapelwerk {

class HomeView final : public View {
public:
    explicit HomeView(Context& context);

    std::string_view name() const override { return "home"; }
    void compose(Sheet& sheet) override;
    void frame() override;
    void back() override { context_.exit(); }

private:
    Context& context_;
    Countdown loadingTimer_{1000};
    bool isLoading_ = false;
};

} // namespace stapelwerk
