// The shoal combo: shoal fish caught within 0.5 s of each other build a count
// whose multiple grows every shoalOfFishDoubleNum fish, shown by a combo label in
// the capture layer. The state lives in GameManager (captureShoalOfFishNum,
// batterTimer, shoalOfFishBatterText); GameManager::CaptureShoalOfFish and
// BatterCountDown hand over to these. Main thread only.
#pragma once

#include "engine/core/Math.h"

namespace core {
class GameManager;
}

namespace fishing {

class ShoalCombo {
  public:
    // Registers one caught shoal fish at a world position and returns the multiple
    // (1 for the first nine without bonuses, capped at GetShoalFishDoubleMax).
    static int Capture(core::GameManager& manager, engine::Vec2 position);
    // Counts the combo window down by frameSeconds (game clock); when it runs out
    // the label goes back to the pool and the count restarts.
    static void CountDown(core::GameManager& manager, float frameSeconds);
};

}  // namespace fishing
