// The phone's vibration motor, reduced to what the game asks of it: one short,
// light impact. Devices without a motor (and headless runs) log a line instead.
#pragma once

namespace engine {

class Haptics {
  public:
    virtual ~Haptics() = default;

    // One light impact of about 20 ms. Never blocks.
    virtual void LightImpact() = 0;
};

}  // namespace engine
