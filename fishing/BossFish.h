// The boss of a sea point: a large fish that crosses the sea in 22 s while the sea
// darkens. Every touch of the trail hits it; at zero HP it is caught, pays its
// value once and flies to the barrel in slow motion. Bosses are copied from their
// template and destroyed afterwards, never pooled.
//
// Children: "image" (the picture, tilted during the flight) and "hpBar" with its
// fill image "hpBar/fill". Main thread only.
#pragma once

#include "core/money/Money.h"
#include "engine/core/Math.h"
#include "engine/physics/TriggerListener.h"
#include "engine/scene/Clone.h"
#include "engine/tween/Tween.h"

namespace fishing {

// Seconds a boss takes from bossStart to bossEnd.
inline constexpr float kBossCrossSeconds = 22.0f;

class BossFish final : public engine::Cloneable<BossFish>, public engine::TriggerListener {
  public:
    int index = 0;  // entry of bossFishBookData; set on the template
    core::Money bossHp;
    core::Money nowHp;
    float moneyTextMoveY = 100.0f;  // rise of the damage label, canvas units
    bool isDeath = false;

    bool WantsUpdate() const override { return true; }
    // A boss destroyed early still gives back the sea colour and the clock speed.
    void OnDetach() override;
    // Keeps the HP bar level whatever the boss's heading.
    void Update(const engine::FrameTime& frame) override;

    // Full and remaining HP; the bar shows full.
    void SetHp(const core::Money& hp);
    // Darkens the sea and swims to `target` (world units) in 22 s of game time; on
    // arrival the sea comes back and the boss is destroyed.
    void MoveToTarget(engine::Vec2 target);
    // One touch of the trail: a damage label and ReductionOfBlood. Nothing once caught.
    void BossDamage();
    // nowHp -= damage; the bar, a haptic; at zero the catch: the book entry and FlyBarrel.
    void ReductionOfBlood(int damage);
    // Pays the boss value and flies it to the barrel under a 0.2 time scale.
    void FlyBarrel();

    void OnTriggerEnter(engine::Collider& self, engine::Collider& other) override;

    // The normal damage of a hit before bonuses for a fish experience, drawn from
    // [trunc(0.8 m), trunc(1.2 m)) with m = max(experience, 10).
    static int DrawNormalDamage(int fishExperience);

  private:
    void RefreshHpBar();
    void RestoreSea();
    engine::Tween move_;
    bool isSeaDark_ = false;  // SetSeaBlack was called and not yet undone
    bool isFlying_ = false;   // the slow motion of the flight is on
};

}  // namespace fishing
