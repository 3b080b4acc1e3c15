#pragma once

#include "base/stage.hpp"

namespace stapelwerk {

/// A one-shot timer on the frame clock. Its owner ticks it, so it ends with its owner.
class Countdown {
public:
    explicit constexpr Countdown(int milliseconds) : period_(framesIn(milliseconds)) {}

    /// A running countdown runs on; a stopped one waits its whole period anew.
    constexpr void start() { left_ = isRunning() ? left_ : period_; }
    constexpr void stop() { left_ = 0; }
    constexpr bool isRunning() const { return left_ > 0; }
    /// How much of a running period has passed, from 0 towards 1.
    constexpr double progress() const { return 1 - static_cast<double>(left_) / period_; }

    /// Lets one frame pass; true in the frame in which the time is up.
    constexpr bool tick() { return isRunning() && --left_ == 0; }

private:
    int period_;
    int left_ = 0;
};

} // namespace stapelwerk
