// One swimming fish, reused through the object pool: it swims along its own x
// axis (or along a shoal path), is caught by the touch trail or made and caught at
// once by an automatic fisher, pays, and flies into the boat's barrel.
//
// The fish does not move itself: the sea's FishSwarm steps every swimming fish as
// packed data and tells it when the trail touches it or it reaches an exit.
// A fish taken from the pool keeps whatever it had; InitFishNormal is the reset
// (and what puts it into the swarm). Speeds are in sea units per second (see
// kCanvasUnitsPerSeaUnit). Main thread only.
#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Math.h"
#include "engine/scene/Clone.h"

namespace fishing {

// The sea is 10 sea units wide: speeds, sinking and flight times are measured in
// these, and one is 108 canvas units.
inline constexpr float kCanvasUnitsPerSeaUnit = 108.0f;
// Seconds a shoal fish takes along its path.
inline constexpr float kShoalPathSeconds = 6.0f;

class FishSwarm;

class Fish final : public engine::Cloneable<Fish> {
  public:
    int bookIndex = 0;       // entry of ordinaryFishBookData; set on the template
    float moveSpeed = 1.0f;  // sea units per second
    bool isDeath = false;    // caught (counted and paid once)
    bool isShoalOfFish = false;
    engine::Vec2 endPos;            // end of the shoal path, in the fish layer's frame
    float moneyTextMoveY = 120.0f;  // rise of the money label, canvas units
    // The box the trail and the exits touch, local units centred on the node; set
    // on the template.
    engine::Vec2 hitSize{100.0f, 100.0f};

    Fish() = default;
    // A copy keeps the settings but belongs to no swarm.
    Fish(const Fish& other);
    Fish& operator=(const Fish&) = delete;

    void OnAttach() override;
    void OnDetach() override;

    // The reset of a fish taken from the pool: a new speed in [0.5, 1.5], not
    // caught, not in a shoal, a dark translucent tint and a scale in [0.6, 0.8].
    void InitFishNormal();
    // Makes it a shoal fish: it follows `path` (points in its parent's frame) in 6 s
    // of game time, facing `end`, and goes back to the pool at the end.
    void SetIsShoalOfFish(std::span<const engine::Vec2> path, engine::Vec2 end);
    // Catches the fish: counts it, fills its book entry, splashes, pays
    // (range x its value, x the combo for a shoal fish) and flies it to the
    // barrel. A fish already caught is left alone.
    void FishTrapped(int range);

    // The touch trail reached it: hides the fish guide, raises the challenge
    // effect (also for a fish already caught and flying) and catches it.
    void OnTouched();
    // It reached an exit of the sea: back to the pool, unless caught already.
    void OnExitReached();

  private:
    friend class FishSwarm;

    void CountCatch();
    void PlayJumpAudio();
    void PaySelf(int range);
    void FishFlyBucket(engine::Vec2 position, float scale);

    // Kept by the swarm the fish is in.
    FishSwarm* swarm_ = nullptr;
    std::int32_t swarmSlot_ = -1;
    bool swarmFlying_ = false;
};

}  // namespace fishing
