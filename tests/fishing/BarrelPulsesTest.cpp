/*
 * Checks that BarrelPulses writes exactly the scales that a two-step tween sequence per pulse
 * would write. One World plays its pulses as sequences and a second hands them to BarrelPulses;
 * both get the same landings and frame times, and their barrels are compared after every frame.
 * The last test steps BarrelPulses by hand, for the exact end of a pulse and for a node destroyed
 * under one.
 */
#include "fishing/BarrelPulses.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Owner.h"
#include "engine/tween/TweenRunner.h"

namespace fishing {
namespace {

// A pulse goes to kPeak in kLeg seconds and back to 1 in another kLeg, so it lasts 0.2 s.
constexpr float kPeak = 1.15f;
constexpr float kLeg = 0.1f;

// A scene with two barrels pulsed either by a two-step Scale sequence per pulse
// (what the packed pulses stand for) or by BarrelPulses stepped at the end of the
// tween step. A third node's tween can land a pulse from its callback.
class World {
  public:
    explicit World(bool byTweens) : byTweens_(byTweens) {
        scene_.SetService<engine::TweenRunner>(&runner_);
        for (int i = 0; i < 2; ++i) {
            engine::Node& barrel = scene_.Root().CreateChild("barrel" + std::to_string(i));
            // The second barrel starts at 1.05, so its first pulse has to set out from the scale
            // it finds, not from 1.
            barrel.SetLocalScale(1.0f + 0.05f * static_cast<float>(i));
            barrels_[i] = barrel.Handle();
        }
        // The hook runs after the tweens of the step. In the tween world packed_ stays empty and
        // this changes nothing.
        runner_.AddStepHook(life_, [this](const engine::FrameTime& frame) {
            packed_.Step(frame.gameDeltaSeconds, frame.frameIndex);
        });
        carrier_ = scene_.Root().CreateChild("carrier").Handle();
    }

    void Pulse(int which) {
        engine::Node& barrel = *barrels_[which];
        if (byTweens_) {
            runner_.CreateSequence()
                .Append(runner_.Scale(barrel, kPeak, kLeg).SetEase(engine::Ease::Linear))
                .Append(runner_.Scale(barrel, 1.0f, kLeg).SetEase(engine::Ease::Linear));
            return;
        }
        // A pulse started from a tween's callback still has this step's hook ahead of it, while a
        // sequence made during a step first moves in the next one. Passing the next frame's index
        // holds the pulse back to match: a landing in frame 7 passes 8. Between steps there is
        // nothing to hold back, hence 0.
        packed_.Start(barrel, kPeak, kLeg, runner_.IsStepping() ? frame_.frameIndex + 1 : 0);
    }
    // A landing from a tween's callback, `seconds` from now.
    void PulseFromTween(int which, float seconds) {
        // Where the carrier goes does not matter; the move only serves as a timer.
        runner_.Move(*carrier_, {1.0f, 1.0f}, seconds).OnComplete([this, which] { Pulse(which); });
    }
    void Frame(float gameSeconds) {
        frame_.gameDeltaSeconds = gameSeconds;
        frame_.realDeltaSeconds = 1.0f / 60.0f;  // pulses never follow it
        runner_.Step(frame_);
        // Raised after the step, so that callbacks and the hook see the same index during it.
        ++frame_.frameIndex;
        scene_.EndFrame();
    }
    engine::Node* Barrel(int which) const { return barrels_[which].Get(); }

  private:
    bool byTweens_;
    engine::Scene scene_;
    engine::TweenRunner runner_;
    engine::LifeToken life_;
    BarrelPulses packed_;
    engine::NodeHandle barrels_[2];
    engine::NodeHandle carrier_;
    engine::FrameTime frame_;
};

TEST(BarrelPulses, WriteTheScalesOfATweenSequencePerPulseOnEveryFrame) {
    World tweens(true);
    World packed(false);
    engine::Random random(11);
    for (int frame = 0; frame < 600; ++frame) {
        // Bursts of landings, quiet spells, a stopped and a slowed clock, long frames.
        const int landings = frame % 97 < 40 ? random.RangeInt(0, 4) : 0;
        for (int k = 0; k < landings; ++k) {
            // The upper bound is left out, so this is barrel 0 or 1. Each number is drawn once and
            // given to both worlds; separate draws would make them drift apart.
            const int which = random.RangeInt(0, 2);
            tweens.Pulse(which);
            packed.Pulse(which);
        }
        if (frame % 53 == 7) {
            const float delay = random.RangeFloat(0.0f, 0.2f);
            tweens.PulseFromTween(frame % 2, delay);
            packed.PulseFromTween(frame % 2, delay);
        }
        // In every 150 frames, 20 stand still, 20 run at a fifth of the speed, and one lasts 0.25
        // s, longer than a whole pulse, so both legs must pass within a single step.
        const float dt = frame % 150 < 20    ? 0.0f
                         : frame % 150 < 40  ? 0.2f / 60.0f
                         : frame % 150 == 60 ? 0.25f
                                             : 1.0f / 60.0f;
        tweens.Frame(dt);
        packed.Frame(dt);
        for (int which = 0; which < 2; ++which) {
            const engine::Vec2 expected = tweens.Barrel(which)->LocalScale();
            const engine::Vec2 got = packed.Barrel(which)->LocalScale();
            // Compared exactly, with no tolerance: the order of the arithmetic in BarrelPulses
            // matters, not just its result on paper.
            ASSERT_EQ(expected.x, got.x) << "frame " << frame << " barrel " << which;
            ASSERT_EQ(expected.y, got.y) << "frame " << frame << " barrel " << which;
        }
    }
}

TEST(BarrelPulses, EndOnTheirOwnAndQuietlyWhenTheNodeIsGone) {
    engine::Scene scene;
    engine::Node& barrel = scene.Root().CreateChild("barrel");
    BarrelPulses pulses;
    pulses.Start(barrel, kPeak, kLeg);
    pulses.Step(0.05f, 0);
    // Half of the first leg: 1 + 0.15 * 0.5 = 1.075.
    EXPECT_FLOAT_EQ(barrel.LocalScale().x, 1.075f);
    pulses.Step(0.5f, 1);
    EXPECT_EQ(barrel.LocalScale().x, 1.0f);  // the end is exact
    EXPECT_EQ(pulses.Count(), 0u);

    pulses.Start(barrel, kPeak, kLeg);
    barrel.Destroy();
    scene.EndFrame();
    // With no node to write to, the pulse must still run out: 0.55 s is well past its 0.2 s.
    pulses.Step(0.05f, 2);
    pulses.Step(0.5f, 3);
    EXPECT_EQ(pulses.Count(), 0u);
}

}  // namespace
}  // namespace fishing
