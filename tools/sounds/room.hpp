#pragma once

#include "signal.hpp"

namespace stapelwerk::sounds {

/// Adds the reverberation of a small wooden room, which makes the sound longer.
void addRoom(Stereo& sound);

} // namespace stapelwerk::sounds
