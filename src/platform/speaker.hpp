#pragma once

#include <string>

namespace stapelwerk {

/// Plays assets/sounds/<name>.ogg: one tune at a time, and jingles over it.
class Speaker {
public:
    virtual ~Speaker() = default;

    /// From its beginning, `times` in a row.
    virtual void playTune(const std::string& name, int times) = 0;
    virtual void stopTune() = 0;
    virtual void playJingle(const std::string& name) = 0;
    virtual void stopAll() = 0;
};

} // namespace stapelwerk
