/*
 * Checks that EffectNoTimeScale moves particle emitters on by real time. Each test builds a small
 * node tree, passes frames with a chosen real time to the scene's Update, and reads how many
 * particles there are and how old they are. The cases cover emitters on its own node and below it,
 * an assigned node that is cloned, and emitters that are added, removed or hidden between frames.
 */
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
        // Both ends of the range are equal, so the particles all live exactly 0.8 s and their end
        // can be foretold.
        e->settings.lifetimeSeconds = {0.8f, 0.8f};
        e->Play();
    }
    splash.AddComponent<EffectNoTimeScale>();

    engine::FrameTime paused;
    // With no game time passing, any ageing must come from the real time.
    paused.gameDeltaSeconds = 0.0f;
    paused.realDeltaSeconds = 0.5f;
    scene.Update(paused);
    EXPECT_EQ(main.Particles().size(), 5u);
    EXPECT_EQ(drops.Particles().size(), 5u);
    EXPECT_FLOAT_EQ(main.Particles()[0].ageSeconds, 0.5f);  // advanced once, not twice

    // 0.5 + 0.5 = 1 s is past the lifetime of 0.8 s, so both bursts are gone.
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
    // The clone's handle must lead to the clone's own child. If it still led to the prefab's, the
    // copy in the scene would be left undriven.
    EXPECT_EQ(copy.GetComponent<EffectNoTimeScale>()->mParticle.Get(), copy.Find("particle"));
    copied->Play();
    engine::FrameTime paused;
    paused.realDeltaSeconds = 0.1f;
    scene.Update(paused);
    EXPECT_EQ(copied->Particles().size(), 2u);
    EXPECT_TRUE(emitter.Particles().empty());
}

TEST(EffectNoTimeScale, PicksUpEmittersAddedToOrRemovedFromItsNodeBetweenFrames) {
    engine::Scene scene;
    engine::Node& splash = scene.Root().CreateChild("splash");
    splash.AddComponent<EffectNoTimeScale>();
    engine::FrameTime paused;
    paused.realDeltaSeconds = 0.1f;
    scene.Update(paused);  // nothing to drive yet

    // The component has already been through an update without an emitter, so it has to look again
    // rather than rely on what it found first.
    auto& drops = splash.AddComponent<engine::ParticleEmitter>();
    drops.settings.burstCount = 3;
    drops.settings.lifetimeSeconds = {1.0f, 1.0f};
    drops.Play();
    scene.Update(paused);
    ASSERT_EQ(drops.Particles().size(), 3u);
    EXPECT_FLOAT_EQ(drops.Particles()[0].ageSeconds, 0.1f);

    // Gone from the node: the effect must not step it (ASan sees a stale one).
    splash.RemoveComponent<engine::ParticleEmitter>();
    scene.Update(paused);

    // A node it drives that is hidden stands still.
    engine::Node& other = scene.Root().CreateChild("other");
    auto& held = other.AddComponent<engine::ParticleEmitter>();
    held.settings.burstCount = 1;
    held.Play();
    // Assigning a node redirects the effect at run time, here to one outside its own children.
    splash.GetComponent<EffectNoTimeScale>()->mParticle = other.Handle();
    other.SetActive(false);
    scene.Update(paused);
    EXPECT_TRUE(held.Particles().empty());
    // Hidden, the emitter is not stepped, but it stays claimed by the effect.
    EXPECT_TRUE(held.IsDrivenExternally());
    other.SetActive(true);
    scene.Update(paused);
    // The burst was held back while the node was hidden, not lost.
    EXPECT_EQ(held.Particles().size(), 1u);
}

}  // namespace
}  // namespace fishing
