#pragma once

#include "progress/progress.hpp"
#include "ui/sheet.hpp"

namespace stapelwerk {

struct Result {
    Win win;
    bool isRecord = false;
    std::string recordTime;
};

/// Pales the level behind the instructions and the end screens.
void composeVeil(Sheet& sheet);
void composeWin(Sheet& sheet, const Result& result);
/// The picture reaches from `corner` to the same distance from the right edge.
void composeLoss(Sheet& sheet, Point corner);
void composeLossButtons(Sheet& sheet, Action menu, Action retry);

} // namespace stapelwerk
