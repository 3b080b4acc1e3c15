#pragma once

#include "ui/sheet.hpp"

namespace stapelwerk {

struct CalloutButton {
    std::string name;
    std::string picture;
    Action onTap;
};

/// A pop-up with a row of buttons that points at `anchor`: from above, or from below where there
/// is no room above. The screen behind it stays live. Returns where it was drawn.
Rect composeCallout(Sheet& sheet, Rect anchor, const std::vector<CalloutButton>& buttons);

} // namespace stapelwerk
