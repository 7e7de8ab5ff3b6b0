// What every income needs of the lucky wheel: the multiple it won, while it runs. The
// shop implements it; the app makes it reachable (game_.Get<core::WheelFace>()).
#pragma once

namespace core {

class WheelFace {
  public:
    // The income multiple of the wheel's running win, else 1.
    virtual int TurntableMultiple() const = 0;

  protected:
    ~WheelFace() = default;
};

}  // namespace core
