#pragma once

#include "online/advertiser.hpp"
#include "platform/canvas.hpp"
#include "views/context.hpp"

namespace stapelwerk {

/// The whole game: input and frames go in, drawings come out. It starts on the home screen.
class Application {
public:
    Application(Platform platform, Settings settings, std::uint64_t seed);

    void handle(const Input& input);
    void frame();
    Drawings drawings();
    void draw(Canvas& canvas);

    bool hasExited() const { return context_.navigator.view() == nullptr; }
    bool wantsHandCursor() const { return context_.navigator.pointsAtButton(); }
    Context& context() { return context_; }

private:
    Context context_;
    std::unique_ptr<Advertiser> advertiser_ = std::make_unique<HouseAdvertiser>();
};

} // namespace stapelwerk
