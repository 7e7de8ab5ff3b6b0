/*
 * Counts game time and rolls a chance to catch a fish whenever the current interval runs out. A
 * hit triggers the animation, takes a fish from the creater, passes it a drawn range and then
 * draws a new interval. Bonuses are read from the running game at the moment of use, so a changed
 * total counts from the next roll.
 */
#include "fishing/Angler.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/faces/BonusFace.h"
#include "core/prefs/Config.h"
#include "engine/anim/Animator.h"
#include "fishing/Fish.h"
#include "fishing/FishCreaterManager.h"
#include "fishing/SpawnArea.h"

namespace fishing {
namespace {

// The totals of the running game's model (all zero without one).
const core::Addition& Totals() {
    // Static because a reference to it is returned and must outlive the call.
    static const core::Addition none;
    const core::GameManager* manager = core::GameManager::instance;
    return manager ? manager->gameData.boatData.addition : none;
}

// Without a game there is no bonus: the base interval.
float IdleFishingTime() {
    const core::GameManager* manager = core::GameManager::instance;
    const core::BonusFace* bonus =
        manager ? manager->GameObject().Find<core::BonusFace>() : nullptr;
    return bonus ? bonus->GetIdleFishingTime() : core::Config::automaticFishingTime;
}

}  // namespace

void Angler::GetFishingTime() {
    const float t = IdleFishingTime();
    // Varies the base by a tenth either way: 10 seconds gives 9 to 11.
    fishingTime = FishingRandom().RangeFloat(0.9f * t, 1.1f * t);
}

void Angler::Update(const engine::FrameTime& frame) {
    Step(frame.gameDeltaSeconds);
}

void Angler::Step(float frameSeconds) {
    timer += frameSeconds;
    if (timer < fishingTime) return;
    // Time beyond the interval is dropped, so one long frame makes a single attempt.
    timer = 0;
    const float chance = core::Config::fishingProbability + Totals().fishingProbability;
    if (FishingRandom().Value01() > chance) return;  // a miss keeps the interval
    if (auto* animator = GetNode().GetComponent<engine::Animator>()) animator->SetTrigger("Fish");
    AnglerFish();
    GetFishingTime();
}

int Angler::DrawRange(float idleFishingMax) {
    // The cast drops the fraction first: 2.7 gives 3, and a total of 0 still gives 1.
    const int most = static_cast<int>(idleFishingMax) + 1;
    return FishingRandom().RangeInt(1, most + 1);
}

void Angler::AnglerFish() {
    core::GameManager* manager = core::GameManager::instance;
    if (!manager) return;
    FishCreaterManager& creater = manager->GameObject().Get<fishing::FishCreaterManager>();
    const engine::Node* target = GetNode().Find("target");
    const engine::Vec2 at = target ? target->Position() : GetNode().Position();
    Fish* fish = creater.TakeFish(creater.ChooseFishTemplate(), at);
    if (!fish) return;
    const int range = DrawRange(Totals().idleFishingMax);
    fish->InitFishNormal();
    fish->FishTrapped(range);
}

}  // namespace fishing
