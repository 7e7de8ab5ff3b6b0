// A scene with a tween runner and a clock, stepped frame by frame. The frame is
// 1/64 s so timings in tests add up exactly.
#pragma once

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/tween/TweenRunner.h"

namespace engine::testing {

inline constexpr float kFrame = 1.0f / 64.0f;

class TweenFixture : public ::testing::Test {
  protected:
    TweenFixture() { scene.SetService<TweenRunner>(&runner); }

    // Runs frames until `seconds` of real time have passed.
    void Run(float seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) Frame();
    }
    void Frame() {
        const FrameTime& frame = clock.Advance(kFrame);
        runner.Step(frame);
        scene.EndFrame();
    }
    Node& MakeNode(const char* name = "node") { return scene.Root().CreateChild(name); }

    Scene scene;
    TweenRunner runner;
    Clock clock;
};

inline void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

}  // namespace engine::testing
