// A floating reward in the sea: a money, diamond or equipment box that drifts down and steers
// toward its target for its first seconds, or the treasure bottle (kind DriftingBottle), which
// stays where the treasure hunt floated it. The touch trail ("Gestures") catches it into the bag
// (the bottle opens its fragment instead); the exit band ("BoxDismiss") gives it back to the pool.
#pragma once

#include "core/data/GameEnums.h"
#include "engine/core/Math.h"
#include "engine/physics/TriggerListener.h"
#include "engine/scene/Clone.h"

namespace rewards {

class Box final : public engine::Cloneable<Box>, public engine::TriggerListener {
  public:
    // Drift speed along the box's heading, canvas units per second of game time.
    static constexpr float kSpeed = 50.0f;
    // How long a new box keeps turning toward its target, seconds of game time.
    static constexpr float kSteerSeconds = 3.0f;

    core::BagItemType type = core::BagItemType::Money;
    engine::Vec2 target;  // in the box layer's local space
    float timer = 0.0f;   // seconds of steering left

    // A fresh start toward aTarget (layer-local): steering for kSteerSeconds, not yet caught.
    void InitBox(engine::Vec2 aTarget);
    // Whether the trail has caught this box since its last InitBox.
    bool IsCaught() const { return isCaught_; }

    bool WantsUpdate() const override { return type != core::BagItemType::DriftingBottle; }
    // Moves and steers on the game clock.
    void Update(const engine::FrameTime& frame) override;
    void OnTriggerEnter(engine::Collider& self, engine::Collider& other) override;

  private:
    // A pooled box is shown again before its next InitBox; this keeps one catch per drift.
    bool isCaught_ = false;
};

}  // namespace rewards
