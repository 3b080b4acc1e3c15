#pragma once

#include "signal.hpp"
#include "tunes.hpp"

namespace stapelwerk::sounds {

/// Plays the tune into a finished sound, exactly as long as its bars and at its loudness.
/// Throws if that loudness leaves too little headroom.
Stereo mix(const Tune& tune);

} // namespace stapelwerk::sounds
