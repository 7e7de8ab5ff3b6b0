/*
 * Checks that FishFlights moves and scales a fish exactly as a tween timeline would, and reports
 * landings on time. The flights need no runner: each test starts them and calls Step with seconds
 * of its own choosing, while onLanded gathers the landed fish. The cases cover a frame-by-frame
 * comparison with real tweens, a fish destroyed in flight, and a flight started from the landing
 * callback.
 */
#include "fishing/FishFlights.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Scene.h"
#include "engine/tween/TweenRunner.h"

namespace fishing {
namespace {

using engine::Vec2;

// The timeline the flight stands for: grow, shrink, and the move alongside.
void FlyByTweens(engine::TweenRunner& runner, engine::Node& node, Vec2 target, float grow,
                 float seconds, bool& landed) {
    // The two scale steps share the time equally, so together they last as long as the move.
    const float half = seconds / 2.0f;
    // The callback keeps a reference to landed, so the caller's flag must outlive the sequence.
    runner.CreateSequence()
        .Append(runner.Scale(node, grow, half).SetEase(engine::Ease::Linear))
        .Append(runner.Scale(node, 0.1f, half).SetEase(engine::Ease::Linear))
        .Insert(0.0f, runner.Move(node, target, seconds).SetEase(engine::Ease::Linear))
        .SetClock(engine::ClockKind::Real)
        .OnComplete([&landed] { landed = true; });
}

class FishFlightsTest : public ::testing::Test {
  protected:
    // The layer is shifted and scaled so that scene and layer positions differ; a flight that
    // mixed them up would go astray.
    FishFlightsTest() {
        scene.SetService<engine::TweenRunner>(&runner);
        layer.SetPosition({40, 60});
        layer.SetLocalScale(1.25f);
        flights.onLanded = [this](const engine::NodeHandle& fish) { landings.push_back(fish); };
    }

    engine::Node& MakeFish(const char* name) {
        engine::Node& fish = layer.CreateChild(name);
        fish.SetPosition({300, 500});
        // Scale and rotation are off their defaults too, so a flight that assumed a start scale of
        // 1 would show.
        fish.SetLocalScale(0.7f);
        fish.SetLocalRotation(35.0f);
        return fish;
    }

    engine::Scene scene;
    engine::TweenRunner runner;
    // Has to stay below scene, because its initializer asks the scene for its root.
    engine::Node& layer = scene.Root().CreateChild("capture");
    FishFlights flights;
    std::vector<engine::NodeHandle> landings;
};

// Uneven frames, a stopped clock and a frame that crosses the half-way point and
// the end: every frame the packed flight writes the very values of the timeline.
TEST_F(FishFlightsTest, EveryFrameMatchesTheTimelineOfTweensItReplaces) {
    engine::Node& byTweens = MakeFish("byTweens");
    engine::Node& packed = MakeFish("packed");
    bool tweenLanded = false;
    const Vec2 barrel{620, 1700};
    FlyByTweens(runner, byTweens, barrel, 1.9f, 0.7f, tweenLanded);
    flights.Start(packed, barrel, 1.9f, 0.7f);
    // The first five add up to 0.3499 s, just short of the half-way point at 0.35, and the sixth
    // crosses it. The eighth goes from 0.6599 to 0.7599 s, past the end at 0.7, and the last comes
    // after the landing.
    const float frames[] = {0.0166f, 0.0f, 0.05f, 0.2f, 0.0833f, 0.01f, 0.3f, 0.1f, 0.0166f};
    for (const float seconds : frames) {
        engine::FrameTime frame;
        frame.realDeltaSeconds = seconds;
        frame.gameDeltaSeconds = 0.0f;  // the game clock stands still: flights go on
        runner.Step(frame);
        flights.Step(seconds);
        EXPECT_EQ(packed.LocalScale().x, byTweens.LocalScale().x);
        EXPECT_EQ(packed.LocalScale().y, byTweens.LocalScale().y);
        EXPECT_EQ(packed.Position().x, byTweens.Position().x);
        EXPECT_EQ(packed.Position().y, byTweens.Position().y);
        // Checked on every frame, so a landing that is a frame early or late fails as well.
        EXPECT_EQ(landings.size() == 1, tweenLanded);
    }
    ASSERT_EQ(landings.size(), 1u);
    EXPECT_EQ(landings[0].Get(), &packed);
    EXPECT_FLOAT_EQ(packed.LocalScale().x, 0.1f);
    EXPECT_EQ(flights.Count(), 0u);
}

TEST_F(FishFlightsTest, AFishGoneMidFlightStillLandsOnTimeWithoutItsNode) {
    engine::Node& a = MakeFish("a");
    engine::Node& b = MakeFish("b");
    flights.Start(a, {600, 1700}, 2.0f, 0.4f);
    flights.Start(b, {600, 1700}, 2.0f, 0.5f);
    flights.Step(0.1f);
    a.Destroy();
    scene.EndFrame();
    flights.Step(0.25f);
    // 0.35 s have passed, short of both flights. The next step reaches 0.4 s, when a is due, and
    // the one after it 0.5 s, when b is due.
    EXPECT_TRUE(landings.empty());
    flights.Step(0.05f);
    ASSERT_EQ(landings.size(), 1u);  // a, gone: an empty handle
    EXPECT_FALSE(landings[0]);
    flights.Step(0.1f);
    ASSERT_EQ(landings.size(), 2u);
    EXPECT_EQ(landings[1].Get(), &b);
}

TEST_F(FishFlightsTest, AFlightStartedByALandingMovesFromTheNextStep) {
    engine::Node& a = MakeFish("a");
    engine::Node& b = MakeFish("b");
    // The count must already be 0 here, so a landed flight has to be taken off before onLanded is
    // called; otherwise b would not start.
    flights.onLanded = [&](const engine::NodeHandle&) {
        if (flights.Count() == 0) flights.Start(b, {0, 0}, 1.0f, 1.0f);
    };
    flights.Start(a, {600, 1700}, 2.0f, 0.1f);
    const Vec2 before = b.Position();
    // Overshoots a's flight by 0.1 s. That remainder must not be passed on to b, which joins
    // during this step.
    flights.Step(0.2f);
    EXPECT_EQ(b.Position(), before);
    EXPECT_EQ(flights.Count(), 1u);
    flights.Step(0.5f);
    EXPECT_NE(b.Position(), before);
}

}  // namespace
}  // namespace fishing
