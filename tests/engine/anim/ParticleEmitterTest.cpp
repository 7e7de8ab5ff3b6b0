#include "engine/anim/ParticleEmitter.h"

#include <gtest/gtest.h>

#include "engine/scene/Clone.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

class ParticleEmitterTest : public ::testing::Test {
  protected:
    ParticleEmitterTest() : emitter(node.AddComponent<ParticleEmitter>()) {
        node.SetPosition({500, 600});
    }
    Scene scene;
    Node& node = scene.Root().CreateChild("splash");
    ParticleEmitter& emitter;
};

TEST_F(ParticleEmitterTest, BurstEmitsItsCountOnceAndTheParticlesDieAfterTheirLife) {
    emitter.settings.burstCount = 12;
    emitter.settings.durationSeconds = 0.5f;
    emitter.settings.lifetimeSeconds = {0.8f, 0.8f};
    emitter.settings.speed = {100, 200};
    emitter.Play();
    EXPECT_TRUE(emitter.Particles().empty());  // the burst comes with the next step
    emitter.Advance(0.1f);
    EXPECT_EQ(emitter.Particles().size(), 12u);
    emitter.Advance(0.5f);  // the cycle ends without a second burst
    EXPECT_FALSE(emitter.IsEmitting());
    EXPECT_EQ(emitter.Particles().size(), 12u);
    EXPECT_TRUE(emitter.IsAlive());
    emitter.Advance(0.25f);  // 0.85 s old
    EXPECT_TRUE(emitter.Particles().empty());
    EXPECT_FALSE(emitter.IsAlive());
}

TEST_F(ParticleEmitterTest, ParticlesMoveFromTheEmitterAndChangeOverLife) {
    auto& s = emitter.settings;
    s.burstCount = 1;
    s.lifetimeSeconds = {2, 2};
    s.speed = {100, 100};
    s.directionDegrees = 0;
    s.spreadDegrees = 0;
    s.gravity = {0, -50};
    s.startSize = {10, 10};
    s.endSizeFactor = 3;
    s.startColor = {1, 1, 1, 1};
    s.endColor = {1, 1, 1, 0};
    emitter.Play();
    emitter.Advance(1.0f);
    ASSERT_EQ(emitter.Particles().size(), 1u);
    const Particle& p = emitter.Particles()[0];
    EXPECT_NEAR(p.position.x, 600.0f, 1e-3f);
    EXPECT_NEAR(p.position.y, 575.0f, 1e-3f);  // half of g t^2 below the start
    EXPECT_NEAR(emitter.SizeOf(p), 20.0f, 1e-4f);
    EXPECT_NEAR(emitter.ColorOf(p).a, 0.5f, 1e-4f);
}

TEST_F(ParticleEmitterTest, SteadyRateEmitsEvenlyAndStopLetsParticlesFinish) {
    emitter.settings.looping = true;
    emitter.settings.ratePerSecond = 30;
    emitter.settings.lifetimeSeconds = {10, 10};
    emitter.Play();
    for (int i = 0; i < 60; ++i) emitter.Advance(1.0f / 60.0f);
    EXPECT_NEAR(static_cast<int>(emitter.Particles().size()), 30, 1);
    emitter.Stop();
    emitter.Advance(1.0f);
    EXPECT_NEAR(static_cast<int>(emitter.Particles().size()), 30, 1);
    emitter.Stop(true);
    EXPECT_TRUE(emitter.Particles().empty());
}

TEST_F(ParticleEmitterTest, TrailEmitsAlongThePathItMoves) {
    emitter.settings.looping = true;
    emitter.settings.ratePerDistance = 0.1f;  // one per 10 units
    emitter.settings.lifetimeSeconds = {5, 5};
    emitter.Play();
    emitter.Advance(0.016f);  // first step only notes where the finger is
    EXPECT_TRUE(emitter.Particles().empty());
    node.SetPosition({600, 600});
    emitter.Advance(0.016f);
    ASSERT_EQ(emitter.Particles().size(), 10u);
    for (const Particle& p : emitter.Particles()) {
        EXPECT_GT(p.position.x, 500.0f);
        EXPECT_LE(p.position.x, 600.0f);
    }
    // Lifting and touching down elsewhere draws no streak between the two points.
    emitter.Stop();
    node.SetPosition({100, 100});
    emitter.Play();
    emitter.Advance(0.016f);
    EXPECT_EQ(emitter.Particles().size(), 10u);
}

TEST_F(ParticleEmitterTest, MaxParticlesCapsEmission) {
    emitter.settings.burstCount = 50;
    emitter.settings.maxParticles = 20;
    emitter.Play();
    emitter.Advance(0.01f);
    EXPECT_EQ(emitter.Particles().size(), 20u);
}

TEST_F(ParticleEmitterTest, FollowsTheGameClockUnlessToldToUseRealTime) {
    emitter.settings.burstCount = 3;
    emitter.settings.lifetimeSeconds = {0.5f, 0.5f};
    FrameTime paused;
    paused.gameDeltaSeconds = 0.0f;
    paused.realDeltaSeconds = 0.2f;

    emitter.Play();
    scene.Update(paused);
    EXPECT_TRUE(emitter.Particles().empty());  // the game clock is stopped

    emitter.clock = ClockKind::Real;
    scene.Update(paused);
    EXPECT_EQ(emitter.Particles().size(), 3u);
    scene.Update(paused);
    scene.Update(paused);
    EXPECT_TRUE(emitter.Particles().empty());  // 0.6 s of real time
}

TEST_F(ParticleEmitterTest, BadStepsChangeNothing) {
    emitter.settings.burstCount = 2;
    emitter.Play();
    emitter.Advance(0.0f);
    emitter.Advance(-1.0f);
    emitter.Advance(std::nanf(""));
    EXPECT_TRUE(emitter.Particles().empty());
    EXPECT_TRUE(emitter.IsEmitting());
}

TEST_F(ParticleEmitterTest, PlayAndStopReachEveryEmitterOfASubtree) {
    Node& child = node.CreateChild("bubbles");
    auto& second = child.AddComponent<ParticleEmitter>();
    PlayEmitters(node);
    EXPECT_TRUE(emitter.IsEmitting());
    EXPECT_TRUE(second.IsEmitting());
    StopEmitters(node);
    EXPECT_FALSE(emitter.IsEmitting());
    EXPECT_FALSE(second.IsEmitting());
}

// An emitter driven from elsewhere stands aside from the scene's walk, so a layer of
// thousands of them is passed over whole; every way back keeps the counts true.
TEST_F(ParticleEmitterTest, ADrivenEmitterLeavesTheSceneWalkUntilItIsFreeAgain) {
    Node& layer = *node.Parent();
    EXPECT_EQ(layer.UpdatingComponentsBelow(), 1);
    emitter.SetDrivenExternally(true);
    emitter.SetDrivenExternally(true);  // twice counts once
    EXPECT_EQ(layer.UpdatingComponentsBelow(), 0);

    // A copy is driven by nobody yet, so it updates itself.
    Node& copy = layer.AddChild(Clone(node));
    EXPECT_FALSE(copy.GetComponent<ParticleEmitter>()->IsDrivenExternally());
    EXPECT_EQ(layer.UpdatingComponentsBelow(), 1);

    emitter.SetDrivenExternally(false);
    EXPECT_EQ(layer.UpdatingComponentsBelow(), 2);
    emitter.SetDrivenExternally(true);
    node.RemoveComponent<ParticleEmitter>();  // removed while aside: nothing to give back
    EXPECT_EQ(layer.UpdatingComponentsBelow(), 1);
    copy.GetComponent<ParticleEmitter>()->SetDrivenExternally(true);
    EXPECT_EQ(layer.UpdatingComponentsBelow(), 0);
}

}  // namespace
}  // namespace engine
