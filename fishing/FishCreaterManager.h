// Spawns fish without pause: single fish at a steady rate, a shoal every few minutes, and the boss
// of the sea point. It also builds the sea it works in: at construction it adds the fish, boss,
// label and splash templates and the sea layout (spawn areas, shoal areas, boss points, exits,
// the touch surface, the extra fishers) to the scene, so the managers that wake before it find
// them by name.
//
// Every timer is an accumulator of game-clock seconds, set back to 0 when it fires (no catch-up).
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Manager.h"
#include "core/faces/CrewFishersFace.h"
#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Owner.h"
#include "engine/tasks/Routine.h"
#include "fishing/BarrelPulses.h"
#include "fishing/FishFlights.h"
#include "fishing/FishSwarm.h"
#include "fishing/MemberFishers.h"
#include "fishing/PooledEffects.h"
#include "fishing/RisingLabels.h"

namespace engine {
class TweenRunner;
}

namespace core {
class BagFace;
class BonusFace;
class DailyTasksFace;
class MainTasksFace;
class SeaFace;
}  // namespace core

namespace fishing {

// What a catch reaches beyond fishing, found once when the manager wakes.
struct CatchFaces {
    const core::BonusFace* bonus = nullptr;
    core::BagFace* bag = nullptr;
    core::MainTasksFace* mainTasks = nullptr;
    core::DailyTasksFace* dailyTasks = nullptr;
    core::SeaFace* sea = nullptr;
};

class Fish;
class BossFish;

class FishCreaterManager : public core::Manager, public core::CrewFishersFace {
  public:
    explicit FishCreaterManager(core::Game& game);
    ~FishCreaterManager() override;

    // Looks up the layers, areas and templates; switches on the tag pairs the fishing colliders
    // need; registers the script operations and the dump section.
    void Awake() override;
    // CreateFishTiming, CreateShoalOfFishTiming, CreateBossCheck, in this order, then the
    // splashes' real-time step.
    void Update(const engine::FrameTime& frame) override;

    // --- schedules (frameSeconds: game-clock seconds of this frame) ----------------------
    // One single fish every GetFishPerSecondTime seconds, from one of the two spawn areas.
    void CreateFishTiming(float frameSeconds);
    // A shoal every GetShoalOfFishTime seconds; the timer holds while a shoal is released.
    void CreateShoalOfFishTiming(float frameSeconds);
    // The boss of the sea point: at once when the fish experience covers its base value,
    // else after 300 s. Once per sea point until isCreateBoss is cleared.
    void CreateBossCheck(float frameSeconds);
    // Starts releasing a shoal from one shoal area to another.
    void CreateShoalOfFish();
    // Puts the boss of the sea point at bossStart and sends it to bossEnd.
    void CreateBoss();

    // --- spawning helpers ------------------------------------------------------------------
    // The fish template index for the current sea point: from sea point 2 on, the previous
    // point's fish with chance 1 / (2 + premiumFishProbability).
    int ChooseFishTemplate() const;
    // A fish of a template from the pool into the fish layer at a world position, or nullptr
    // without a layer or template. The fish is not reset (callers run InitFishNormal).
    Fish* TakeFish(int templateIndex, engine::Vec2 worldPosition);
    // A pooled copy of a template into a layer at a world position, shown, with the
    // template's scale. Empty without template or layer.
    engine::NodeHandle TakeFromPool(const engine::NodeHandle& prefab,
                                    const engine::NodeHandle& layer, engine::Vec2 worldPosition);
    // A pooled effect at a world position, scaled by `scale` x its template's scale, played
    // on real time and given back after `seconds` of it. The effects are stepped together
    // in this manager's frame step.
    void PlayPooledEffect(const engine::NodeHandle& prefab, engine::Vec2 worldPosition, float scale,
                          float seconds);
    // The money label rising from a world position: text, colour and scale, given back to the
    // pool after the rise (rise canvas units over seconds, back-out, game clock). The rises
    // are stepped together at the end of the tween step; without a tween runner the label
    // goes back at once.
    void PlayRisingLabel(engine::Vec2 worldPosition, const std::string& text, engine::Color color,
                         engine::Vec2 scaleAdd, float rise, float seconds);
    // Pulses the barrel (scale 1.15 and back, 0.1 s each way, game clock, stepped
    // with the tweens) and splashes there (a catch landed).
    void PlayBarrelLanding();

    // The swimming fish of the sea, stepped as packed data.
    FishSwarm& Swarm() { return swarm_; }
    // The bonus rules, the bag, the tasks and the sea, as the fish and bosses use them.
    const CatchFaces& Faces() const { return faces_; }
    // The crew's fishers on deck (attached to the scene at wake).
    void RefreshCrewFishers(const std::vector<int>& hires,
                            const std::vector<std::string>& smallIcons) override {
        crewFishers_.Refresh(hires, smallIcons);
    }
    std::size_t CrewFisherCount() const override { return crewFishers_.Count(); }
    // Caught fish on their way to the barrel; each landing pulses the barrel and
    // gives the fish back to the pool. Stepped right after the frame's tweens.
    FishFlights& Flights() { return flights_; }
    // Money and damage labels on their way up.
    RisingLabels& Labels() { return labels_; }
    // Splashes running.
    PooledEffects& Effects() { return effects_; }

    // Fish and bosses on screen (for the dump and tests).
    int ActiveFishCount() const;
    BossFish* ActiveBoss() const;

    // --- state -------------------------------------------------------------------------
    engine::NodeHandle bossStart;
    engine::NodeHandle bossEnd;
    float fishTimer = 0;         // seconds since the last single fish
    float shoalOfFishTimer = 0;  // seconds since the last shoal finished
    bool isCreateShoalOfFish = false;
    float shoalOfFishRandomOffset = 110;  // canvas units
    float bossTimer = 0;                  // seconds
    float bossOneSecondTimer = 0;         // kept for saves of tools; unused
    static constexpr float kBossWaitSeconds = 300.0f;

    // --- scene references ------------------------------------------------------------------
    engine::NodeHandle fishContent;
    engine::NodeHandle bossContent;
    engine::NodeHandle fishCaptureContent;
    engine::NodeHandle automaticFishContent;
    std::vector<engine::NodeHandle> createFishControllers;  // the two single-fish areas
    std::vector<engine::NodeHandle> createFishChecks;       // the shoal areas
    engine::NodeHandle shoalAreas;                          // their group
    std::vector<engine::NodeHandle> fishPrefabs;            // index = sea point - 1
    std::vector<engine::NodeHandle> bossPrefabs;            // index = sea point - 1
    engine::NodeHandle moneyTextPrefab;
    engine::NodeHandle batterTextPrefab;
    engine::NodeHandle sprayEffect;
    engine::NodeHandle barrelSprayEffect;
    engine::NodeHandle touchSurface;

  private:
    void BuildSea();
    void FindFaces();
    void FindNodes();
    void RegisterOperations();
    engine::Routine ReleaseShoal(engine::Vec2 start, engine::Vec2 end);

    CatchFaces faces_;
    MemberFishers crewFishers_;
    FishSwarm swarm_;
    FishFlights flights_;
    RisingLabels labels_;
    BarrelPulses pulses_;
    PooledEffects effects_;
    engine::TweenRunner* labelsRunner_ = nullptr;  // the runner that steps labels_
    engine::TweenRunner* pulsesRunner_ = nullptr;  // the runner that steps pulses_
    std::uint64_t frameIndex_ = 0;                 // of the current frame
    float realDeltaSeconds_ = 0.0f;                // of the current frame, for the flights
    engine::LifeToken life_;
};

}  // namespace fishing
