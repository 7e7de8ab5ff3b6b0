// Whether the quick-upgrade button has an upgrade to offer, for the hint that points at it. The
// boat's skills provide it.
#pragma once

namespace core {

class QuickUpgradeFace {
  public:
    virtual bool IsQuickUpgradeOffered() const = 0;

  protected:
    ~QuickUpgradeFace() = default;
};

}  // namespace core
