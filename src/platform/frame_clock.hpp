#pragma once

#include "base/stage.hpp"

#include <algorithm>
#include <chrono>
#include <thread>

namespace stapelwerk {

/// Paces the main loop. After a slow frame the game runs on from there and never catches up.
class FrameClock {
public:
    void waitForNextFrame() {
        due_ = std::max(due_ + period, Clock::now());
        std::this_thread::sleep_until(due_);
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr auto period = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;

    Clock::time_point due_ = Clock::now();
};

} // namespace stapelwerk
