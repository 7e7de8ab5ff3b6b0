// Timelines: tweens at offsets, callbacks, chained values on one property, and
// playing a timeline backwards.
#include "engine/scene/Image.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine::testing {
namespace {

using SequenceTest = TweenFixture;

TEST_F(SequenceTest, TweenInsertedAtAnOffsetStartsThenAndTakesItsStartValueThen) {
    Node& icon = MakeNode("icon");
    Node& ring = MakeNode("ring");
    Sequence sequence = runner.CreateSequence();
    sequence.Insert(0.0f, runner.LocalMoveX(icon, 64, 0.5f).SetEase(Ease::Linear))
        .Insert(0.3125f, runner.Scale(ring, 2.0f, 0.25f).SetEase(Ease::Linear));
    // The latest end decides the length: 0.3125 + 0.25 = 0.5625, later than the icon's 0.5.
    EXPECT_EQ(sequence.DurationSeconds(), 0.5625f);

    Run(0.25f);
    ring.SetLocalScale(1.5f);  // changed before the timeline reaches it
    Run(0.0625f);
    // The playhead has just reached the offset, and the ring begins from the 1.5 it has now, not
    // from its scale when the timeline was built.
    EXPECT_EQ(ring.LocalScale().x, 1.5f);
    Run(0.125f);
    // Halfway from 1.5 to 2. The icon has run 0.4375 of 0.5 seconds, and 64 * 0.875 = 56.
    EXPECT_NEAR(ring.LocalScale().x, 1.75f, 1e-4f);
    EXPECT_NEAR(icon.LocalPosition().x, 56.0f, 1e-3f);
    Run(0.125f);
    EXPECT_EQ(ring.LocalScale().x, 2.0f);
    EXPECT_EQ(icon.LocalPosition().x, 64.0f);
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST_F(SequenceTest, CallbacksRunWhenThePlayheadPassesThemAndCompletionLast) {
    std::vector<std::string> calls;
    Sequence sequence = runner.CreateSequence();
    // The first callback sits at 0 and the last at 0.5, after the interval. The one inserted at
    // 0.25 is added in between but does not move the end of the timeline.
    sequence.AppendCallback([&] { calls.push_back("start"); })
        .AppendInterval(0.5f)
        .InsertCallback(0.25f, [&] { calls.push_back("quarter"); })
        .AppendCallback([&] { calls.push_back("end"); })
        .OnComplete([&] { calls.push_back("complete"); });
    Frame();
    EXPECT_EQ(calls, std::vector<std::string>{"start"});
    Run(0.25f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "quarter"}));
    Run(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "quarter", "end", "complete"}));
}

TEST_F(SequenceTest, ChainedTweensOfOnePropertyHandOverAndUndoInOrder) {
    // The feedback pulse: up to 1.2, then back to 1, on the same scale.
    Node& icon = MakeNode("icon");
    // Kept alive after completion, so it can be played backwards, moved and restarted below.
    Sequence pulse = runner.CreateSequence().SetAutoKill(false);
    pulse.Append(runner.Scale(icon, 1.2f, 0.125f).SetEase(Ease::Linear))
        .Append(runner.Scale(icon, 0.5f, 0.125f).SetEase(Ease::Linear));
    Run(0.1875f);
    EXPECT_NEAR(icon.LocalScale().x, 0.85f, 1e-4f);  // halfway from 1.2 to 0.5
    Run(0.0625f);
    EXPECT_EQ(icon.LocalScale().x, 0.5f);

    pulse.PlayBackwards();
    Run(0.0625f);
    // The playhead is back at 0.1875 and the scale is the same as on the way forward.
    EXPECT_NEAR(icon.LocalScale().x, 0.85f, 1e-4f);
    Run(0.25f);
    // Going back, the second tween has to be undone before the first. The other way round, the
    // icon would be left at 1.2.
    EXPECT_EQ(icon.LocalScale().x, 1.0f);

    // Whole-timeline jumps in one go, each way.
    pulse.Goto(0.25f);
    // One jump crosses both tweens, so they must be applied in timeline order to finish on 0.5
    // rather than 1.2.
    EXPECT_EQ(icon.LocalScale().x, 0.5f);
    pulse.Goto(0.0f);
    EXPECT_EQ(icon.LocalScale().x, 1.0f);

    pulse.Restart();
    Run(0.125f);
    EXPECT_NEAR(icon.LocalScale().x, 1.2f, 1e-4f);
}

TEST_F(SequenceTest, StandardDialogShowsForwardAndDeactivatesWhenPlayedBackToItsStart) {
    Node& dialog = MakeNode("signInPanel");
    Image& background = dialog.AddComponent<Image>();
    background.color = Color::Clear();
    Node& content = dialog.CreateChild("content");
    content.SetLocalScale(0.0f);
    dialog.SetActive(false);

    // Paused from the start, so nothing plays while the dialog is hidden, and kept alive so the
    // same timeline can also close it.
    Sequence sequence = runner.CreateSequence().SetAutoKill(false).Pause();
    sequence.Insert(0, runner.Fade(dialog, 0.3f, 0.3f).SetEase(Ease::Linear))
        .Insert(0, runner.Scale(content, 1.0f, 0.3f).SetEase(Ease::OutBack))
        .OnRewind([&] { dialog.SetActive(false); });

    dialog.SetActive(true);
    sequence.PlayForward();
    // Longer than the 0.3 second timeline, so both tweens rest on their end values.
    Run(0.5f);
    EXPECT_NEAR(background.color.a, 0.3f, 1e-5f);
    EXPECT_EQ(content.LocalScale().x, 1.0f);

    sequence.PlayBackwards();
    Run(0.125f);
    EXPECT_TRUE(dialog.IsActiveSelf());  // only once back at the start
    Run(0.25f);
    // The two backward runs add up to 0.375 seconds, more than the 0.3 needed to reach the start,
    // where OnRewind hides the dialog.
    EXPECT_FALSE(dialog.IsActiveSelf());
    EXPECT_EQ(background.color.a, 0.0f);
    EXPECT_EQ(content.LocalScale().x, 0.0f);
}

TEST_F(SequenceTest, GotoWithoutPlayingNeverCompletes) {
    Node& panel = MakeNode("introPanel");
    bool completed = false;
    // The tag is how GotoTag finds this timeline below, and its result is the number of timelines
    // moved.
    Sequence intro = runner.CreateSequence().SetTag(654).OnComplete([&] { completed = true; });
    intro.Append(runner.Fade(panel, 1.0f, 0.5f, Paint::CanvasGroup))
        .AppendInterval(2.0f)
        .Append(runner.LocalMoveX(panel, 100, 0.5f).SetEase(Ease::Linear));
    Run(0.25f);
    EXPECT_EQ(runner.GotoTag(654, 2.75f), 1);
    // The last move covers 2.5 to 3.0, so 2.75 is halfway through it.
    EXPECT_NEAR(panel.LocalPosition().x, 50.0f, 1e-3f);
    // Would be long enough to finish the last quarter second, but the jump left the timeline
    // stopped.
    Run(2.0f);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(intro.IsActive());
    EXPECT_FALSE(intro.IsPlaying());
}

TEST_F(SequenceTest, NestedSequencesAndYoyoLoopsPlayTheirTimelines) {
    Node& text = MakeNode("message");
    Sequence inner = runner.CreateSequence();
    // Four passes of 0.125 last 0.5 seconds, as long as the move beside them. The scale goes 1,
    // 0.9, 1, 0.9, 1, so the even number of passes brings it back to its start.
    inner.Append(
        runner.Scale(text, 0.9f, 0.125f).SetEase(Ease::Linear).SetLoops(4, LoopType::Yoyo));
    Sequence outer = runner.CreateSequence();
    outer.Insert(0, inner).Insert(0, runner.AnchorMove(text, {0, 80}, 0.5f).SetEase(Ease::Linear));
    Run(0.125f);
    EXPECT_NEAR(text.LocalScale().x, 0.9f, 1e-4f);
    // A quarter of the 0.5 seconds has passed, so y is 80 / 4 = 20.
    EXPECT_NEAR(text.AnchoredPosition().y, 20.0f, 1e-3f);
    Run(0.5f);
    EXPECT_EQ(text.LocalScale().x, 1.0f);
    EXPECT_EQ(text.AnchoredPosition().y, 80.0f);
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST_F(SequenceTest, ASequenceOnlyTakesFreshTweens) {
    Node& node = MakeNode();
    Tween running = runner.Scale(node, 2.0f, 1.0f);
    Run(0.125f);
    Sequence sequence = runner.CreateSequence();
    // A tween that has already run and an empty handle are both turned away, so the timeline keeps
    // a length of zero.
    sequence.Append(running).Append(Tween{});
    EXPECT_EQ(sequence.DurationSeconds(), 0.0f);
    EXPECT_TRUE(running.IsPlaying());  // still its own tween
}

}  // namespace
}  // namespace engine::testing
