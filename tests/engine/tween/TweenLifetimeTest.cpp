// Tweens and the nodes they move: destruction, callbacks that change the runner
// during a step, and owners.
#include "tests/engine/tween/TweenFixture.h"

#include <memory>
#include <vector>

#include "engine/tween/NodeTweens.h"

namespace engine::testing {
namespace {

using Lifetime = TweenFixture;

TEST_F(Lifetime, NodeMayDestroyItselfFromItsOwnTweensCompletion) {
    Node& label = MakeNode("moneyLabel");
    NodeHandle handle = label.Handle();
    runner.LocalMoveY(label, 120, 0.25f).SetEase(Ease::OutBack).OnComplete([handle] {
        if (Node* node = handle.Get()) node->Destroy();
    });
    bool faded = false;
    runner.Fade(label, 0.0f, 1.0f).OnComplete([&] { faded = true; });
    Run(0.25f);
    EXPECT_FALSE(handle.IsAlive());
    Run(1.0f);
    EXPECT_FALSE(faded);
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST_F(Lifetime, TweenOfADestroyedNodeEndsQuietly) {
    Node& boss = MakeNode("boss");
    Node& image = boss.CreateChild("image");
    bool completed = false;
    Tween move = runner.LocalMoveX(boss, 500, 1.0f).OnComplete([&] { completed = true; });
    Tween tilt = runner.Tilt(image, {-60, 0, 0}, 1.0f).OnComplete([&] { completed = true; });
    Run(0.25f);
    boss.Destroy();
    Frame();
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(tilt.IsActive());  // the child goes with its parent
    move.Complete();
    EXPECT_FALSE(completed);
}

TEST_F(Lifetime, ALinkedOwnerEndsItsTweensWhenItDies) {
    float value = 0;
    auto token = std::make_unique<LifeToken>();
    runner.Float(0, 1, 1.0f, [&](float v) { value = v; }).SetLink(*token);
    Run(0.25f);
    const float before = value;
    token.reset();
    Run(1.0f);
    EXPECT_EQ(value, before);
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST_F(Lifetime, CallbacksMayMakeAndKillTweensDuringAStep) {
    Node& node = MakeNode();
    Node& other = MakeNode("other");
    Tween victim = runner.LocalMoveX(other, 100, 1.0f);
    std::vector<Tween> spawned;
    runner.Interval(0.125f).OnComplete([&] {
        victim.Kill();
        // Enough to grow the pool by several blocks while the step walks it.
        for (int i = 0; i < 700; ++i) spawned.push_back(runner.Scale(node, 2.0f, 0.25f));
        EXPECT_EQ(spawned.front().ElapsedSeconds(), 0.0f);
    });
    Run(0.125f);
    EXPECT_FALSE(victim.IsActive());
    EXPECT_EQ(spawned.size(), 700u);
    EXPECT_EQ(spawned.front().ElapsedSeconds(), 0.0f);  // made during the step: moves next frame
    Frame();
    EXPECT_EQ(spawned.back().ElapsedSeconds(), kFrame);
    Run(0.25f);
    EXPECT_EQ(runner.ActiveCount(), 0u);
    EXPECT_EQ(node.LocalScale().x, 2.0f);
}

TEST_F(Lifetime, CompletionMayReplayItsOwnReusableTween) {
    Node& hint = MakeNode("hint");
    int plays = 0;
    Tween pulse = runner.Scale(hint, 1.1f, 0.25f).SetAutoKill(false);
    pulse.OnComplete([&] {
        if (++plays < 3) pulse.Restart();
    });
    Run(1.0f);
    EXPECT_EQ(plays, 3);
    EXPECT_TRUE(pulse.IsActive());
}

TEST_F(Lifetime, NodeHelpersFindTheRunnerThroughTheScene) {
    Node& node = MakeNode();
    tweens::Scale(node, 2.0f, 0.25f).SetEase(Ease::Linear);
    Run(0.25f);
    EXPECT_EQ(node.LocalScale().x, 2.0f);

    Node detached("loose");
    EXPECT_FALSE(tweens::Scale(detached, 2.0f, 0.25f).IsActive());
    EXPECT_EQ(tweens::Kill(detached), 0);
}

TEST_F(Lifetime, KillingTheTweensOfANodeLeavesOthersRunning) {
    Node& fish = MakeNode("fish");
    Node& other = MakeNode("other");
    runner.LocalMoveX(fish, 100, 1.0f);
    runner.Scale(fish, 2.0f, 1.0f);
    Tween kept = runner.Scale(other, 2.0f, 1.0f);
    EXPECT_EQ(runner.KillTweensOf(fish), 2);
    EXPECT_TRUE(kept.IsActive());
}

// A step hook runs after every tween of the step, with the frame, until its owner
// dies; one added from a hook waits for the next step.
TEST_F(Lifetime, StepHooksRunAfterTheTweensUntilTheirOwnerDies) {
    Node& node = MakeNode();
    runner.LocalMoveX(node, 64.0f, 1.0f).SetEase(Ease::Linear);
    std::vector<float> seen;  // the node's x each hook saw, then the hook's frame time
    auto token = std::make_unique<LifeToken>();
    int later = 0;
    runner.AddStepHook(*token, [&](const FrameTime& frame) {
        seen.push_back(node.LocalPosition().x);
        seen.push_back(frame.realDeltaSeconds);
        if (seen.size() == 2) runner.AddStepHook({}, [&](const FrameTime&) { ++later; });
    });
    Frame();
    EXPECT_EQ(seen, (std::vector<float>{1.0f, kFrame}));
    EXPECT_EQ(later, 0);
    Frame();
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(later, 1);
    token.reset();
    Frame();
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(later, 2);
}

}  // namespace
}  // namespace engine::testing
