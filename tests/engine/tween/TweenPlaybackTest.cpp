// Loops, reusable tweens, jumps, tags and clocks.
#include "tests/engine/tween/TweenFixture.h"

namespace engine::testing {
namespace {

using Playback = TweenFixture;

// Four rounds of 0.125 s play up, down, up, down, and the whole loop counts as one completion.
TEST_F(Playback, BackAndForthLoopOfFourPlaysEndsAtItsStart) {
    Node& barrel = MakeNode("barrel");
    int completions = 0;
    runner.Scale(barrel, 1.1f, 0.125f)
        .SetEase(Ease::Linear)
        .SetLoops(4, LoopType::Yoyo)
        .OnComplete([&] { ++completions; });
    Run(0.125f);
    // 0.125 s is 8 frames of 1/64 s, so the first Run stops right on the turn at 1.1 and the
    // second on the turn at 1.0. The turns are compared with a tolerance, the finished tween
    // exactly.
    EXPECT_NEAR(barrel.LocalScale().x, 1.1f, 1e-5f);
    Run(0.125f);
    EXPECT_NEAR(barrel.LocalScale().x, 1.0f, 1e-5f);
    Run(0.25f);
    EXPECT_EQ(barrel.LocalScale().x, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST_F(Playback, RestartLoopsBeginEachRoundFromTheStart) {
    Node& icon = MakeNode("icon");
    runner.Rotate(icon, -360, 0.5f).SetEase(Ease::Linear).SetLoops(3);
    Run(0.75f);
    // 0.75 s is one and a half rounds, so the icon is half way through its second turn. Rounds
    // that added up would read -540 here.
    EXPECT_NEAR(icon.LocalRotation(), -180.0f, 1e-3f);
    Run(0.75f);
    // The end value is kept as written, not wrapped round to 0.
    EXPECT_EQ(icon.LocalRotation(), -360.0f);
}

TEST_F(Playback, ReusableTweenPlayedBackwardsReturnsTheWidgetToWhereItStarted) {
    Node& menu = MakeNode("uiBottom");
    menu.SetAnchoredPosition({0, 40});
    // SetAutoKill(false) keeps the tween after it completes. Without it the first hide would end
    // the tween and PlayBackwards would have nothing to act on.
    Tween hide =
        runner.AnchorMoveY(menu, -250, 0.25f).SetEase(Ease::Linear).SetAutoKill(false).Pause();
    // Start values come from the widget when the tween first plays, not when it was built.
    menu.SetAnchoredPosition({0, 0});
    Run(0.5f);
    // A paused tween writes nothing. The y of 40 was there only when the tween was built; a start
    // value read then would bring the menu back to 40 below instead of 0.
    EXPECT_EQ(menu.AnchoredPosition().y, 0.0f);

    int rewinds = 0;
    hide.OnRewind([&] { ++rewinds; });
    for (int round = 0; round < 2; ++round) {
        hide.PlayForward();
        hide.PlayForward();  // twice in a row changes nothing
        Run(0.5f);
        EXPECT_EQ(menu.AnchoredPosition().y, -250.0f);
        EXPECT_TRUE(hide.IsComplete());
        hide.PlayBackwards();
        Run(0.125f);
        // Half of the 0.25 s has been played back, which is half of the way from -250 to 0.
        EXPECT_NEAR(menu.AnchoredPosition().y, -125.0f, 1e-3f);
        // Longer than the 0.125 s still to go: the tween must stop at its start and not run past
        // it.
        Run(0.5f);
        EXPECT_EQ(menu.AnchoredPosition().y, 0.0f);
    }
    // One rewind for each return to the start. The paused wait before the first round adds none.
    EXPECT_EQ(rewinds, 2);
    EXPECT_TRUE(hide.IsActive());
}

TEST_F(Playback, PlayingBackwardsAtTheStartDoesNothing) {
    Node& panel = MakeNode();
    int rewinds = 0;
    Tween show =
        runner.Scale(panel, 2.0f, 0.25f).SetAutoKill(false).Pause().OnRewind([&] { ++rewinds; });
    // The tween is still at time zero, so there is no way back to travel: it must neither start
    // playing nor report a rewind.
    show.PlayBackwards();
    Run(0.5f);
    EXPECT_FALSE(show.IsPlaying());
    EXPECT_EQ(rewinds, 0);
    EXPECT_EQ(panel.LocalScale().x, 1.0f);
}

TEST_F(Playback, GotoPlacesTheTweenWithoutCallbacksAndRestartReplaysFromTheStart) {
    Node& card = MakeNode();
    int completions = 0;
    Tween grow =
        runner.Scale(card, 3.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] {
            ++completions;
        });
    // Goto writes the value at once, without waiting for a step: 1 + (3 - 1) * 0.5 = 2. The tween
    // has not played yet, so this also has to pick up the start scale of 1.
    grow.Goto(0.5f);
    EXPECT_NEAR(card.LocalScale().x, 2.0f, 1e-4f);
    Run(0.5f);
    EXPECT_NEAR(card.LocalScale().x, 2.0f, 1e-4f);  // paused where it was sent
    // Being sent to the end is not the same as completing: the end value is written, but
    // OnComplete stays silent.
    grow.Goto(1.0f);
    EXPECT_EQ(card.LocalScale().x, 3.0f);
    EXPECT_EQ(completions, 0);

    // Restart also writes at once, so the scale is back at 1 before a frame has run. It sets the
    // tween playing again although Goto had paused it.
    grow.Restart();
    EXPECT_EQ(card.LocalScale().x, 1.0f);
    Run(1.0f);
    EXPECT_EQ(card.LocalScale().x, 3.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(Playback, CompletingATagLeavesItsTweensAtTheirEndValues) {
    Node& boat = MakeNode("boat");
    Node& box = MakeNode("box");
    Node& other = MakeNode("other");
    int completions = 0;
    runner.Scale(boat, 1.1f, 0.1f).SetLoops(4, LoopType::Yoyo).SetTag(999).OnComplete([&] {
        ++completions;
    });
    runner.Scale(box, Vec2{1, 0.9f}, 0.12f).SetTag(999).SetDelay(5.0f).OnComplete([&] {
        ++completions;
    });
    runner.LocalMoveX(other, 100, 1.0f).SetTag(5);
    // Rounds to 3 frames, about 0.047 s: the boat is inside its first round and the box is still
    // waiting out its delay of 5 s.
    Run(0.05f);

    // Completing skips the rounds and the delay that remain, and still runs each OnComplete once.
    EXPECT_EQ(runner.CompleteTag(999), 2);
    EXPECT_EQ(boat.LocalScale().x, 1.0f);  // an even count of yoyo rounds ends at the start
    EXPECT_EQ(box.LocalScale().y, 0.9f);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(runner.ActiveCount(), 1u);
    EXPECT_LT(other.LocalPosition().x, 100.0f);
}

TEST_F(Playback, KillingATagStopsItsTweensWhereTheyAreWithoutCallbacks) {
    Node& node = MakeNode();
    bool completed = false;
    runner.LocalMoveX(node, 100, 1.0f).SetEase(Ease::Linear).SetTag(3).OnComplete([&] {
        completed = true;
    });
    // 32 of the 64 frames, so the kill finds the node at 50, and it must still be there a second
    // later.
    Run(0.5f);
    EXPECT_EQ(runner.KillTag(3), 1);
    Run(1.0f);
    EXPECT_NEAR(node.LocalPosition().x, 50.0f, 1e-3f);
    EXPECT_FALSE(completed);
    EXPECT_EQ(runner.CompleteTag(0), 0);  // 0 is "untagged", never a group
}

TEST_F(Playback, GameClockTweenFreezesAtTimeScaleZeroWhileARealClockTweenRunsOn) {
    Node& fish = MakeNode("fish");
    Node& label = MakeNode("label");
    runner.LocalMoveX(fish, 100, 1.0f).SetEase(Ease::Linear);
    runner.LocalMoveX(label, 100, 1.0f).SetEase(Ease::Linear).SetClock(ClockKind::Real);
    // Both clocks agree so far, and both nodes reach 25. Over the next 0.5 s only the real clock
    // moves, taking the label to 75.
    Run(0.25f);
    clock.SetTimeScale(0.0f);
    Run(0.5f);
    EXPECT_NEAR(fish.LocalPosition().x, 25.0f, 1e-3f);
    EXPECT_NEAR(label.LocalPosition().x, 75.0f, 1e-3f);
    // At a fifth of the speed, 1.25 s of real time is 0.25 s of game time, which takes the fish
    // from 25 to 50.
    clock.SetTimeScale(0.2f);
    Run(1.25f);
    EXPECT_NEAR(fish.LocalPosition().x, 50.0f, 1e-3f);
}

TEST_F(Playback, HandlesOfEndedTweensAndOfAGoneRunnerAreHarmless) {
    Node& node = MakeNode();
    Tween done = runner.Scale(node, 2.0f, 0.1f);
    Run(0.25f);
    EXPECT_FALSE(done.IsActive());
    // The slot is reused by a newer tween; the old handle must not reach it.
    Tween newer = runner.Scale(node, 3.0f, 1.0f);
    done.Kill();
    // Setters on a dead handle do nothing but can still be chained.
    done.SetDelay(9).Restart();
    EXPECT_TRUE(newer.IsActive());

    Tween orphan;
    {
        // The runner dies at the end of this block while the handle lives on, so the handle has to
        // notice that its runner is gone.
        TweenRunner shortLived;
        orphan = shortLived.Scale(node, 5.0f, 1.0f);
    }
    orphan.PlayBackwards().SetEase(Ease::InBack).Complete();
    EXPECT_FALSE(orphan.IsActive());
    EXPECT_FALSE(Tween{}.IsPlaying());
}

}  // namespace
}  // namespace engine::testing
