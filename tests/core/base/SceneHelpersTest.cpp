/*
 * Drives counting texts and scroll navigation through a scene stepped by hand at 60 frames a
 * second, so no test waits on a real clock. The Change tests start a count and read it back
 * through RunAndRecord, which spots writes by the text's version. The navigation tests share
 * ListFixture: NevigateTarget is checked for the position it computes, then Nevigate for the glide
 * that brings the view there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/BaseUtils.h"
#include "core/base/ScrollNavigation.h"
#include "core/money/CountUpText.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Text.h"

using core::BaseUtils;

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

// Only game time varies. Real time still advances by a full frame when game time is zero, so a
// count that ran on real time would fail the paused test.
engine::FrameTime Frame(float gameDeltaSeconds) {
    engine::FrameTime frame;
    frame.gameDeltaSeconds = gameDeltaSeconds;
    frame.realDeltaSeconds = kFrameSeconds;
    return frame;
}

struct Shown {
    std::string text;
    float atSeconds;
};

// Runs frames for `seconds` and records every change of the text with its time.
std::vector<Shown> RunAndRecord(engine::Scene& scene, engine::Text& text, float seconds,
                                float timeScale = 1.0f) {
    std::vector<Shown> shown;
    // Taken before the first frame, so a text set before the run is not recorded as a change.
    unsigned version = text.version;
    float now = 0.0f;
    for (int frame = 0; static_cast<float>(frame) * kFrameSeconds < seconds; ++frame) {
        // Time moves before the update, so a change in the first frame is stamped 1/60 s, not 0.
        // It counts unscaled frames, even with a time scale of 0.
        now += kFrameSeconds;
        scene.Update(Frame(kFrameSeconds * timeScale));
        // Looked at once a frame: if a text were written twice within one frame, only the last
        // value would be recorded.
        if (text.version != version) {
            version = text.version;
            shown.push_back({text.text, now});
        }
    }
    return shown;
}

std::vector<std::string> Texts(const std::vector<Shown>& shown) {
    std::vector<std::string> texts;
    for (const Shown& s : shown) texts.push_back(s.text);
    return texts;
}

TEST(Change, CountsUpInEvenStepsEndingAtTheSum) {
    engine::Scene scene;
    auto& text = scene.Root().CreateChild("count").AddComponent<engine::Text>();
    text.SetText("10");
    // 7 does not divide by 3, so the steps are 2, 2 and 3: the last one takes the remainder and
    // lands exactly on 17.
    BaseUtils::Change(10, 7, 3, text);
    const auto shown = RunAndRecord(scene, text, 2.0f);
    EXPECT_EQ(Texts(shown), (std::vector<std::string>{"12", "14", "17"}));
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_NEAR(shown[0].atSeconds, 0.1f, 1.5f * kFrameSeconds);
    // Two gaps of a third of a second lie between the first and third values. The tolerance is in
    // frames because a change is only seen when a frame has run.
    EXPECT_NEAR(shown[2].atSeconds - shown[0].atSeconds, 2.0f / 3.0f, 3.0f * kFrameSeconds);
}

TEST(Change, CountsDownAndHandlesAmountsPastSixtyFourBits) {
    engine::Scene scene;
    auto& text = scene.Root().CreateChild("count").AddComponent<engine::Text>();
    // The text is still unset here: the count starts from the number passed in, not from what the
    // text shows.
    BaseUtils::Change(10, -7, 3, text);
    EXPECT_EQ(Texts(RunAndRecord(scene, text, 2.0f)), (std::vector<std::string>{"8", "6", "3"}));

    // 10^20 is beyond the signed 64-bit limit of about 9.2 * 10^18, so both the halved step and
    // the sum need Money's wider range.
    const core::Money big = *core::Money::Parse("100000000000000000000");
    BaseUtils::Change(big, big, 2, text);
    EXPECT_EQ(Texts(RunAndRecord(scene, text, 2.0f)),
              (std::vector<std::string>{"150000000000000000000", "200000000000000000000"}));
}

TEST(Change, ZeroStepsShowNothingAndAPausedClockHoldsTheCount) {
    engine::Scene scene;
    auto& text = scene.Root().CreateChild("count").AddComponent<engine::Text>();
    BaseUtils::Change(10, 7, 0, text);
    EXPECT_TRUE(RunAndRecord(scene, text, 2.0f).empty());

    BaseUtils::Change(0, 4, 4, text);
    // Two seconds of frames pass without any game time. The run after it must still show all four
    // values, so the pause neither skips nor drops a step.
    EXPECT_TRUE(RunAndRecord(scene, text, 2.0f, 0.0f).empty());
    EXPECT_EQ(Texts(RunAndRecord(scene, text, 2.0f)),
              (std::vector<std::string>{"1", "2", "3", "4"}));
}

TEST(Change, StartingAgainReplacesTheRunningCount) {
    engine::Scene scene;
    auto& text = scene.Root().CreateChild("count").AddComponent<engine::Text>();
    BaseUtils::Change(0, 100, 2, text);
    RunAndRecord(scene, text, 0.2f);  // "50" shown
    // Had the first count survived, its final "100" would turn up among the recorded texts.
    BaseUtils::Change(50, 10, 2, text);
    EXPECT_EQ(Texts(RunAndRecord(scene, text, 2.0f)), (std::vector<std::string>{"55", "60"}));
}

TEST(Change, ShowsEachValueAfterItsLabelAndStopsWhereItStands) {
    engine::Scene scene;
    engine::Node& node = scene.Root().CreateChild("count");
    auto& text = node.AddComponent<engine::Text>();
    // Half of 43 is 21.5. The first step takes 21 and leaves 22, the last goes to 0, and the label
    // stands before the zero too.
    BaseUtils::Change(43, -43, 2, text, "Jackpot:");
    EXPECT_EQ(Texts(RunAndRecord(scene, text, 2.0f)),
              (std::vector<std::string>{"Jackpot:22", "Jackpot:0"}));

    BaseUtils::Change(0, 100, 4, text);
    RunAndRecord(scene, text, 0.2f);  // "25" shown
    core::CountUpText::StopOn(node);
    // Written before RunAndRecord notes the version, so this write is not counted; a surviving
    // count would still add its later steps.
    text.SetText("7");
    EXPECT_TRUE(RunAndRecord(scene, text, 2.0f).empty()) << "a stopped count wrote over the text";
}

// A list scrolling both ways: viewport 600 x 800, content 1200 x 2800, opened at
// its top-left corner (normalised 0, 1).
struct ListFixture {
    // Owns every node the pointers below refer to, so they are good only while the fixture lives.
    engine::Scene scene;
    engine::Node* scroll = nullptr;
    engine::Node* viewport = nullptr;
    engine::Node* content = nullptr;
    engine::ScrollView* view = nullptr;

    ListFixture() {
        scroll = &scene.Root().CreateChild("list");
        scroll->EnsureRect().sizeDelta = {600, 800};
        scroll->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        viewport = &scroll->CreateChild("viewport");
        viewport->EnsureRect().sizeDelta = {600, 800};
        content = &viewport->CreateChild("content");
        content->EnsureRect();
        // Anchor and pivot both sit at the top centre, so item positions are measured down from
        // the content's top edge as negative y.
        content->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        content->SetPivot({0.5f, 1.0f});
        content->SetSizeDelta({1200, 2800});
        view = &scroll->AddComponent<engine::ScrollView>();
        view->content = content->Handle();
        view->viewport = viewport->Handle();
        view->horizontal = true;
        // Set last, because a normalised position depends on the sizes above: the content can move
        // 1200 - 600 = 600 across and 2800 - 800 = 2000 down.
        view->SetNormalizedPosition({0.0f, 1.0f});
    }

    engine::Node& Item(engine::Vec2 anchoredPosition, engine::Vec2 pivot = {0.5f, 0.5f}) {
        engine::Node& item = content->CreateChild("item");
        item.EnsureRect();
        item.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        item.SetPivot(pivot);
        item.SetSizeDelta({600, 200});
        item.SetAnchoredPosition(anchoredPosition);
        return item;
    }
};

TEST(NevigateTarget, BringsTheItemCentreToTheViewportCentre) {
    ListFixture list;
    // 1400 below the content's top is 1000 below the viewport's centre: half of the
    // 2000 units the content can move; the content's middle is 300 right of the
    // viewport's, half of the 600 it can move.
    engine::Node& item = list.Item({0, -1400});
    const engine::Vec2 target =
        core::NevigateTarget(item, *list.view, *list.viewport, *list.content);
    EXPECT_NEAR(target.x, 0.5f, 1e-5f);
    EXPECT_NEAR(target.y, 0.5f, 1e-5f);

    // The pivot is corrected to the centre: a top-pivoted item 100 higher is the same.
    engine::Node& topPivoted = list.Item({0, -1300}, {0.5f, 1.0f});
    const engine::Vec2 same =
        core::NevigateTarget(topPivoted, *list.view, *list.viewport, *list.content);
    EXPECT_NEAR(same.y, 0.5f, 1e-5f);
}

TEST(NevigateTarget, ClampsAndKeepsAxesThatCannotScroll) {
    ListFixture list;
    // Centring this item means moving the content 2700 - 400 = 2300 of its 2000 units, which gives
    // 1 - 1.15 = -0.15, held at 0. The item at the top needs -400, which gives 1.2, held at 1.
    engine::Node& last = list.Item({0, -2700});
    EXPECT_EQ(core::NevigateTarget(last, *list.view, *list.viewport, *list.content).y, 0.0f);
    engine::Node& first = list.Item({0, 0});
    EXPECT_EQ(core::NevigateTarget(first, *list.view, *list.viewport, *list.content).y, 1.0f);

    list.content->SetSizeDelta({600, 800});  // fits: nothing to scroll, no division by zero
    const engine::Vec2 kept = core::NevigateTarget(last, *list.view, *list.viewport, *list.content);
    // With no range to scroll, each axis returns the view's current position unchanged, hence the
    // exact comparison.
    EXPECT_EQ(kept.x, list.view->NormalizedPosition().x);
    EXPECT_EQ(kept.y, list.view->NormalizedPosition().y);
}

TEST(Nevigate, GlidesToTheTargetInEightTenthsOfASecond) {
    ListFixture list;
    engine::Node& item = list.Item({0, -1400});
    BaseUtils::Nevigate(item, *list.view, *list.viewport, *list.content);
    for (int frame = 0; frame < 24; ++frame) list.scene.Update(Frame(kFrameSeconds));  // 0.4 s
    const engine::Vec2 halfway = list.view->NormalizedPosition();
    // x travels from 0 to 0.5, so a steady glide would be at 0.25 here.
    EXPECT_GT(halfway.x, 0.25f);  // eased out: past half the way at half the time
    EXPECT_LT(halfway.x, 0.5f);
    // 54 frames in all make 0.9 s, a little past the 0.8 s glide, so rounding in the frame times
    // cannot leave it unfinished.
    for (int frame = 0; frame < 30; ++frame) list.scene.Update(Frame(kFrameSeconds));
    EXPECT_NEAR(list.view->NormalizedPosition().x, 0.5f, 1e-4f);
    EXPECT_NEAR(list.view->NormalizedPosition().y, 0.5f, 1e-4f);
}

}  // namespace
