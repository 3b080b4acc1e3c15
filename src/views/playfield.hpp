#pragma once

#include "play/game.hpp"
#include "ui/sheet.hpp"

namespace stapelwerk {

/// The name of the lamp's picture; empty while it is dark.
std::string_view pictureOf(Lamp lamp);

/// A running level in its drawing order. Wendel looks in the direction `gaze` (radians).
void composePlayfield(Sheet& sheet, const Game& game, double gaze);

/// All that the playfield may show later.
void composePlayfieldReserve(Sheet& sheet, const Level& level);

} // namespace stapelwerk
