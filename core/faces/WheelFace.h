// What every income needs of the lucky wheel: the multiple it won, while it runs. The
// shop implements it (rewards/ShopManager).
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
