#pragma once

#include "signal.hpp"

namespace stapelwerk::sounds {

/// Plays one note that is held for `seconds`. It starts and ends in silence, and may ring on for
/// longer than it is held.
using Voice = Signal (*)(double hertz, double seconds);

Signal musicBox(double hertz, double seconds);
Signal marimba(double hertz, double seconds);
Signal pluckedBass(double hertz, double seconds);
Signal pad(double hertz, double seconds);

/// A muted toy horn that says "wah". Held for long, it wobbles and goes flat.
Signal toyHorn(double hertz, double seconds);

} // namespace stapelwerk::sounds
