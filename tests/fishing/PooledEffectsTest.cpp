#include "fishing/PooledEffects.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/ParticleEmitter.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/TaskRunner.h"
#include "fishing/EffectNoTimeScale.h"
#include "fishing/ObjectPool.h"

namespace fishing {
namespace {

constexpr float kShown = 0.8f;

engine::ParticleEmitter& AddDrops(engine::Node& node, int burst) {
    auto& drops = node.AddComponent<engine::ParticleEmitter>();
    drops.settings.durationSeconds = kShown;
    drops.settings.burstCount = burst;
    drops.settings.lifetimeSeconds = {0.3f, 0.7f};
    drops.settings.speed = {100.0f, 300.0f};
    drops.settings.gravity = {0.0f, -900.0f};
    return drops;
}

// Runs a call in the scene's walk, as a fisher's catch does.
class DuringWalk final : public engine::Component {
  public:
    std::function<void()> call;
    bool WantsUpdate() const override { return true; }
    void Update(const engine::FrameTime&) override {
        if (call) std::exchange(call, nullptr)();
    }
};

// Splashes played from a pool as a game frame plays them: by a real-time
// component on each splash and a delayed call that gives it back (what the packed
// runs stand for), or by PooledEffects stepped after the scene's walk. A second
// kind of splash has a ring on a child that is sometimes hidden.
class World {
  public:
    explicit World(bool byComponents) : byComponents_(byComponents), effects_(&pool_) {
        scene_.SetService<engine::TaskRunner>(&tasks_);
        layer_ = &scene_.Root().CreateChild("capture");
        AddDrops(splash_, 6);
        AddDrops(ringed_, 3);
        AddDrops(ringed_.CreateChild("ring"), 4);
        walker_ = &scene_.Root().CreateChild("fisher").AddComponent<DuringWalk>();
        if (byComponents_) {
            splash_.AddComponent<EffectNoTimeScale>();
            ringed_.AddComponent<EffectNoTimeScale>();
        }
    }

    void Splash(bool ringed, engine::Vec2 at, std::uint64_t seed) {
        engine::Node& prefab = ringed ? ringed_ : splash_;
        engine::NodeHandle taken = pool_.Spawn(prefab, prefab.Name(), *layer_);
        engine::Node& node = *taken;
        node.SetPosition(at);
        engine::VisitEmitters(node, [&seed](engine::ParticleEmitter& e) { e.SetSeed(seed++); });
        if (byComponents_) {
            engine::ForEachEmitter(node, [](engine::ParticleEmitter& e) { e.Play(); });
            tasks_.After(
                kShown, [this, taken] { pool_.Unspawn(taken); }, {}, engine::ClockKind::Real);
        } else {
            effects_.Start(node, kShown, frame_.frameIndex);
        }
    }
    // A splash started by a component while the scene walks its components.
    void SplashDuringWalk(engine::Vec2 at, std::uint64_t seed) {
        walker_->call = [this, at, seed] { Splash(false, at, seed); };
    }
    void HideRings(bool hidden) {
        for (const auto& child : layer_->Children()) {
            if (engine::Node* ring = child->Find("ring")) ring->SetActive(!hidden);
        }
    }
    void Frame(float realSeconds) {
        frame_.gameDeltaSeconds = 0.0f;  // splashes never follow the game clock
        frame_.realDeltaSeconds = realSeconds;
        ++frame_.frameIndex;
        scene_.Update(frame_);
        if (!byComponents_) effects_.Step(realSeconds, frame_.frameIndex);
        tasks_.Step(frame_);
        scene_.EndFrame();
    }
    void ClearPool() { pool_.Clear(); }

    // Every shown splash in layer order: where it is and each drop's place and age.
    std::vector<float> Picture() const {
        std::vector<float> out;
        for (const auto& child : layer_->Children()) {
            if (!child->IsActiveSelf() || pool_.IsShelf(*child)) continue;
            out.push_back(child->Position().x);
            engine::VisitEmitters(*child, [&out](engine::ParticleEmitter& e) {
                out.push_back(static_cast<float>(e.Particles().size()));
                for (const engine::Particle& p : e.Particles()) {
                    out.insert(out.end(), {p.position.x, p.position.y, p.ageSeconds});
                }
            });
        }
        return out;
    }
    std::size_t Shown() const {
        std::size_t shown = 0;
        for (const auto& child : layer_->Children()) shown += child->IsActiveSelf() ? 1 : 0;
        return shown;
    }

  private:
    bool byComponents_;
    ObjectPool pool_;
    PooledEffects effects_;
    engine::Scene scene_;
    engine::TaskRunner tasks_;
    engine::Node* layer_ = nullptr;
    DuringWalk* walker_ = nullptr;
    engine::Node splash_{"splash"};
    engine::Node ringed_{"ringed"};
    engine::FrameTime frame_;
};

TEST(PooledEffects, MoveAndGiveBackTheSplashesAsAComponentAndADelayedCallEachDid) {
    World components(true);
    World packed(false);
    engine::Random random(5);
    std::uint64_t seed = 100;
    for (int frame = 0; frame < 400; ++frame) {
        // Bursts of catches and quiet spells, uneven and long frames, rings hidden
        // for a while, and once the whole pool cleared under the running splashes.
        const int catches = frame % 83 < 50 ? random.RangeInt(0, 5) : 0;
        for (int k = 0; k < catches; ++k) {
            const bool ringed = random.RangeInt(0, 4) == 0;
            const engine::Vec2 at{random.RangeFloat(0, 1000), random.RangeFloat(0, 1800)};
            components.Splash(ringed, at, seed);
            packed.Splash(ringed, at, seed);
            seed += 10;
        }
        if (frame % 7 == 3) {
            const engine::Vec2 at{random.RangeFloat(0, 1000), 900};
            components.SplashDuringWalk(at, seed);
            packed.SplashDuringWalk(at, seed);
            seed += 10;
        }
        if (frame == 120 || frame == 160) {
            components.HideRings(frame == 120);
            packed.HideRings(frame == 120);
        }
        if (frame == 300) {
            components.ClearPool();
            packed.ClearPool();
        }
        const float seconds = frame % 61 == 7 ? 0.5f : (frame % 3 == 0 ? 1.0f / 45 : 1.0f / 60);
        components.Frame(seconds);
        packed.Frame(seconds);
        ASSERT_EQ(components.Shown(), packed.Shown()) << "frame " << frame;
        ASSERT_EQ(components.Picture(), packed.Picture()) << "frame " << frame;
    }
}

TEST(PooledEffects, ASplashFirstMovesInTheNextFrameAndGoesBackWhenItsTimeIsUp) {
    World packed(false);
    packed.Splash(false, {100, 100}, 1);
    EXPECT_EQ(packed.Shown(), 1u);
    EXPECT_EQ(packed.Picture(), (std::vector<float>{100, 0}));  // not burst yet
    packed.Frame(0.1f);
    EXPECT_EQ(packed.Picture()[1], 6.0f);
    packed.Frame(0.6f);
    EXPECT_EQ(packed.Shown(), 1u);
    packed.Frame(0.2f);  // past 0.8 s
    EXPECT_EQ(packed.Shown(), 0u);
}

}  // namespace
}  // namespace fishing
