#pragma once

#include "views/context.hpp"

namespace stapelwerk {

/// A screen's tune and jingles, heard only while the sound is on. The tune ends with the screen.
class Music {
public:
    Music(Context& context, std::string tune) : context_(context), tune_(std::move(tune)) {}
    ~Music() { stop(); }
    Music(const Music&) = delete;
    Music& operator=(const Music&) = delete;

    void start() {
        constexpr int repeats = 20;
        if (context_.progress.isSoundOn()) {
            context_.platform.speaker.playTune(tune_, repeats);
        }
    }

    void stop() { context_.platform.speaker.stopTune(); }

    /// The jingle plays to its end, also beyond the screen's.
    void endWith(const std::string& jingle) {
        stop();
        if (context_.progress.isSoundOn()) {
            context_.platform.speaker.playJingle(jingle);
        }
    }

private:
    Context& context_;
    std::string tune_;
};

} // namespace stapelwerk
