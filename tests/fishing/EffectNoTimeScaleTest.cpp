#include "fishing/EffectNoTimeScale.h"

#include <gtest/gtest.h>

#include "engine/anim/ParticleEmitter.h"
#include "engine/scene/Scene.h"

namespace fishing {
namespace {

TEST(EffectNoTimeScale, RunsTheEffectAndItsChildrenOnRealTimeWhileTheGameIsPaused) {
    engine::Scene scene;
    engine::Node& splash = scene.Root().CreateChild("splash");
    auto& main = splash.AddComponent<engine::ParticleEmitter>();
    auto& drops = splash.CreateChild("drops").AddComponent<engine::ParticleEmitter>();
    for (engine::ParticleEmitter* e : {&main, &drops}) {
        e->settings.burstCount = 5;
        e->settings.lifetimeSeconds = {0.8f, 0.8f};
        e->Play();
    }
    splash.AddComponent<EffectNoTimeScale>();

    engine::FrameTime paused;
    paused.gameDeltaSeconds = 0.0f;
    paused.realDeltaSeconds = 0.5f;
    scene.Update(paused);
    EXPECT_EQ(main.Particles().size(), 5u);
    EXPECT_EQ(drops.Particles().size(), 5u);
    EXPECT_FLOAT_EQ(main.Particles()[0].ageSeconds, 0.5f);  // advanced once, not twice

    scene.Update(paused);
    EXPECT_TRUE(main.Particles().empty());
    EXPECT_TRUE(drops.Particles().empty());
}

TEST(EffectNoTimeScale, DrivesTheAssignedEffectAndFollowsItIntoCopies) {
    engine::Node prefab("effect");
    engine::Node& particle = prefab.CreateChild("particle");
    auto& emitter = particle.AddComponent<engine::ParticleEmitter>();
    emitter.settings.burstCount = 2;
    prefab.AddComponent<EffectNoTimeScale>().mParticle = particle.Handle();

    engine::Scene scene;
    engine::Node& copy = scene.Root().AddChild(engine::Clone(prefab));
    auto* copied = copy.Find("particle")->GetComponent<engine::ParticleEmitter>();
    EXPECT_EQ(copy.GetComponent<EffectNoTimeScale>()->mParticle.Get(), copy.Find("particle"));
    copied->Play();
    engine::FrameTime paused;
    paused.realDeltaSeconds = 0.1f;
    scene.Update(paused);
    EXPECT_EQ(copied->Particles().size(), 2u);
    EXPECT_TRUE(emitter.Particles().empty());
}

}  // namespace
}  // namespace fishing
