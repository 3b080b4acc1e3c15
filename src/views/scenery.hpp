#pragma once

#include "levels/level.hpp"
#include "ui/sheet.hpp"

namespace stapelwerk {

/// All that lies behind a level's pieces: backdrop, wall, ground, wind and the rails' tracks.
void composeScenery(Sheet& sheet, const Level& level, Point camera);

} // namespace stapelwerk
