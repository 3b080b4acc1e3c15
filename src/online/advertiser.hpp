#pragma once

#include "ui/sheet.hpp"

namespace stapelwerk {

/// Fills the strip at the foot of every screen.
class Advertiser {
public:
    virtual ~Advertiser() = default;

    virtual void composeBanner(Sheet& sheet, Rect area) = 0;
};

/// The game's own banner, which needs no network.
class HouseAdvertiser final : public Advertiser {
public:
    void composeBanner(Sheet& sheet, Rect area) override;
};

} // namespace stapelwerk
