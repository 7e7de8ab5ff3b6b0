/*
 * Drives an Animator that shows its frames through an Image on the same node, stepping it by hand
 * with Advance or through the scene's update. The fixture builds a small graph at 4 frames a
 * second: the looping Idle leaves for Fish on a trigger, and Fish falls back to Idle when it has
 * played out. Tests extend that graph with states of their own, then check the current state, the
 * sprite and the end events, which the fixture gathers in the order they are raised.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// An angler figure: idles in a loop, plays "Fish" once on the trigger, then idles.
class AnimatorTest : public ::testing::Test {
  protected:
    AnimatorTest() : image(node.AddComponent<Image>()), animator(node.AddComponent<Animator>()) {
        animator.AddState({"Idle", {"idle0", "idle1", "idle2", "idle3"}, 4.0f, true});
        animator.AddState({"Fish", {"fish0", "fish1"}, 4.0f, false});
        animator.AddTransition({"Idle", "Fish", {{"Fish", AnimCompare::IsTrue, 0}}, false});
        // The final flag makes the transition wait for the end of the state: it has no conditions,
        // yet Fish still plays its full 2 / 4 = 0.5 s.
        animator.AddTransition({"Fish", "Idle", {}, true});
        animator.onStateEnd = [this](const std::string& state) { ends.push_back(state); };
    }
    // Members are built in declaration order, so scene and node must stay above image and
    // animator, which are added to node.
    Scene scene;
    Node& node = scene.Root().CreateChild("angler");
    Image& image;
    Animator& animator;
    std::vector<std::string> ends;
};

TEST_F(AnimatorTest, StartsInTheFirstStateAndShowsItsFrames) {
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_EQ(image.sprite, "idle0");
    // 0.5 s x 4 frames a second is frame 2, and half of the one-second pass.
    animator.Advance(0.5f);
    EXPECT_EQ(animator.CurrentFrameIndex(), 2);
    EXPECT_EQ(image.sprite, "idle2");
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.5f);
}

TEST_F(AnimatorTest, LoopingStateWrapsAndRaisesAnEndEventEachPass) {
    animator.Advance(1.0f);
    EXPECT_EQ(image.sprite, "idle0");
    // The total is 3.25 s: three passes are over and 0.25 s of the fourth is frame 1. This single
    // step has to raise two end events.
    animator.Advance(2.25f);
    EXPECT_EQ(image.sprite, "idle1");
    EXPECT_EQ(ends, (std::vector<std::string>{"Idle", "Idle", "Idle"}));
}

TEST_F(AnimatorTest, TriggerSwitchesStateIsUsedUpAndTheOneShotReturnsAtItsEnd) {
    animator.SetTrigger("Fish");
    animator.Advance(0.01f);
    EXPECT_EQ(animator.CurrentState(), "Fish");
    EXPECT_EQ(image.sprite, "fish0");
    EXPECT_FALSE(animator.GetBool("Fish"));  // the trigger was consumed

    // About 0.3 s into Fish: 0.3 x 4 = 1.2, so frame 1, still short of the end at 0.5 s.
    animator.Advance(0.3f);
    EXPECT_EQ(image.sprite, "fish1");
    EXPECT_TRUE(ends.empty());
    animator.Advance(0.3f);  // past 0.5 s: the end event, then back to idle
    EXPECT_EQ(ends, std::vector<std::string>{"Fish"});
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_EQ(image.sprite, "idle0");
}

TEST_F(AnimatorTest, OneShotWithoutWayOutHoldsItsLastFrameAndEndsOnce) {
    animator.AddState({"isOpen", {"open0", "open1", "open2"}, 10.0f, false});
    animator.Play("isOpen");
    // Three frames at 10 a second last 0.3 s, so the first step already passes the end and the
    // second must not raise the event again.
    animator.Advance(1.0f);
    animator.Advance(1.0f);
    EXPECT_TRUE(animator.IsFinished());
    EXPECT_EQ(image.sprite, "open2");
    EXPECT_EQ(ends, std::vector<std::string>{"isOpen"});
}

TEST_F(AnimatorTest, PlayAtTimeWithSpeedZeroFreezes) {
    animator.Play("Idle", 0.0f);
    animator.speed = 0.0f;
    FrameTime frame;
    frame.gameDeltaSeconds = frame.realDeltaSeconds = 1.0f;
    scene.Update(frame);
    EXPECT_EQ(image.sprite, "idle0");
    // Three quarters of a pass is frame 0.75 x 4 = 3, and Play shows it at once, with no step
    // after it.
    animator.Play("Idle", 0.75f);
    EXPECT_EQ(image.sprite, "idle3");
    // An unknown name leaves the current state running.
    animator.Play("NoSuchState");
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(AnimatorTest, ParametersSelectStates) {
    animator.AddState({"piao", {"p0"}, 1.0f, true});
    animator.AddTransition(
        {"", "piao", {{"depth", AnimCompare::Greater, 2}, {"wet", AnimCompare::IsTrue, 0}}, false});
    // depth passes with 3 > 2, but wet has not been set yet, and an unset bool does not count as
    // true.
    animator.SetInt("depth", 3);
    animator.Advance(0.01f);
    EXPECT_EQ(animator.CurrentState(), "Idle");  // not all conditions hold
    animator.SetBool("wet", true);
    animator.Advance(0.01f);
    EXPECT_EQ(animator.CurrentState(), "piao");
    EXPECT_EQ(animator.GetInt("depth"), 3);
    EXPECT_EQ(animator.GetFloat("unknown"), 0.0f);
}

TEST_F(AnimatorTest, RunsOnTheGameClockUnlessToldOtherwise) {
    FrameTime paused;
    // Only real time passes; the game delta keeps its default, which has to be zero for the first
    // check to hold.
    paused.realDeltaSeconds = 0.5f;
    scene.Update(paused);
    EXPECT_EQ(image.sprite, "idle0");
    animator.clock = ClockKind::Real;
    scene.Update(paused);
    EXPECT_EQ(image.sprite, "idle2");
}

TEST(AnimatorWithoutStates, DoesNothing) {
    Node node("empty");
    // This node is in no scene and has no Image, so the animator must cope without either.
    auto& animator = node.AddComponent<Animator>();
    animator.Advance(1.0f);
    animator.Play("Idle");
    EXPECT_EQ(animator.CurrentState(), "");
    EXPECT_EQ(animator.CurrentSprite(), "");
}

}  // namespace
}  // namespace engine
