// An automatic fisher on deck: every fishingTime seconds of game time it tries a
// catch; a success makes a fish at its target point and catches it at once,
// worth 1 to (idleFishingMax + 1) times a fish. A failed try waits a full
// interval again. The figure's node has an Animator with the trigger "Fish" and a
// child "target" where its fish appear (its own position without one).
#pragma once

#include "engine/scene/Clone.h"

namespace core {
struct Addition;
}

namespace fishing {

class Angler final : public engine::Cloneable<Angler> {
  public:
    float timer = 0;        // seconds since the last try
    float fishingTime = 0;  // seconds between tries

    void OnAttach() override { GetFishingTime(); }
    bool WantsUpdate() const override { return true; }
    void Update(const engine::FrameTime& frame) override;

    // Draws a new interval from [0.9 T, 1.1 T], T = GetIdleFishingTime.
    void GetFishingTime();
    // One try's timer step; public so tests can drive a figure directly.
    void Step(float frameSeconds);
    // Makes and catches one fish worth 1..(idleFishingMax + 1) times its value.
    void AnglerFish();
    // The worth multiple of an automatic catch: 1 to trunc(idleFishingMax) + 1.
    static int DrawRange(float idleFishingMax);
};

}  // namespace fishing
