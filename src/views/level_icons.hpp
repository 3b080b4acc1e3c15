#pragma once

#include "play/bomb.hpp"
#include "ui/sheet.hpp"

// The row at the top of a level, fixed on the screen.
namespace stapelwerk {

inline constexpr Rect settingsIcon{30, 15, 56, 56};

/// Place 0 is the rightmost.
constexpr Rect iconAt(int place) {
    return {stage.width - 86 - 60 * place, 15, 56, 56};
}

inline constexpr Rect bombIcon = iconAt(2);

/// Icons that tell how the level is played.
void composeHints(Sheet& sheet, const Level& level);
void composeBombIcon(Sheet& sheet, BombState state, Action onTap);
/// The surroundings of `finger` at half size; frozen, it keeps its last picture.
void composeMagnifier(Sheet& sheet, Point finger, bool isFrozen);

} // namespace stapelwerk
