// What the bonus calculator reads of the shop's wheel (rewards/ShopManager).
#pragma once

namespace core {

class WheelFace {
  public:
    // The income multiple the wheel's last prize left running (1 when none).
    virtual int TurntableMultiple() const = 0;

  protected:
    ~WheelFace() = default;
};

}  // namespace core
