#include "fishing/RisingLabels.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/tasks/Owner.h"
#include "engine/tween/TweenRunner.h"

namespace fishing {
namespace {

constexpr int kLabels = 4;

// One scene with four labels, risen either by a LocalMoveY tween per label (the
// set-up the packed rises stand for) or by RisingLabels stepped at the end of the
// tween step.
class World {
  public:
    explicit World(bool byTweens) : byTweens_(byTweens) {
        scene_.SetService<engine::TweenRunner>(&runner_);
        engine::Node& layer = scene_.Root().CreateChild("capture");
        layer.SetPosition({40, 60});
        layer.SetLocalScale(1.25f);
        for (int i = 0; i < kLabels; ++i) {
            const float f = static_cast<float>(i);
            engine::Node& label = layer.CreateChild("label" + std::to_string(i));
            label.SetLocalPosition({100.0f * f, 300.0f + 7.0f * f});
            labels_.push_back(label.Handle());
        }
        packed_.onRisen = [this](const engine::NodeHandle& label) { Risen(label); };
        runner_.AddStepHook(life_, [this](const engine::FrameTime& frame) {
            packed_.Step(frame.gameDeltaSeconds);
        });
    }

    void Rise(int which, float rise, float seconds) {
        engine::Node& node = *labels_[static_cast<std::size_t>(which)];
        if (!byTweens_) {
            packed_.Start(node, rise, seconds);
            return;
        }
        const engine::NodeHandle label = node.Handle();
        runner_.LocalMoveY(node, node.LocalPosition().y + rise, seconds)
            .SetEase(engine::Ease::OutBack)
            .OnComplete([this, label] { Risen(label); });
    }
    void Frame(float gameSeconds) {
        engine::FrameTime frame;
        frame.gameDeltaSeconds = gameSeconds;
        frame.realDeltaSeconds = 1.0f / 60.0f;  // the rises never follow it
        runner_.Step(frame);
        scene_.EndFrame();
    }
    engine::Node* Label(int which) const { return labels_[static_cast<std::size_t>(which)].Get(); }

    // Labels by index in the order their rises ended (-1: a label no longer there).
    std::vector<int> risen;
    // Run when a label's rise ends, after it is logged.
    std::function<void(World&, int)> onRisen;

  private:
    void Risen(const engine::NodeHandle& label) {
        int which = -1;
        for (int i = 0; i < kLabels; ++i) {
            if (label && labels_[static_cast<std::size_t>(i)].Get() == label.Get()) which = i;
        }
        risen.push_back(which);
        if (onRisen) onRisen(*this, which);
    }

    bool byTweens_;
    engine::Scene scene_;
    engine::TweenRunner runner_;
    std::vector<engine::NodeHandle> labels_;
    RisingLabels packed_;
    engine::LifeToken life_;
};

struct RiseCase {
    const char* name;
    std::vector<float> frames;  // game seconds of each frame
    // What happens before frame `frame` (0 before the first one).
    std::function<void(World&, int frame)> before;
    std::function<void(World&, int which)> onRisen;
};

class RisingLabelsSideBySide : public ::testing::TestWithParam<RiseCase> {};

// Every frame the packed rises leave every label exactly where the tweens left
// it, shown or hidden alike, and end the same rises on the same frames in the
// same order.
TEST_P(RisingLabelsSideBySide, EveryFrameMatchesATweenPerLabel) {
    const RiseCase& c = GetParam();
    World tweens(true);
    World packed(false);
    tweens.onRisen = c.onRisen;
    packed.onRisen = c.onRisen;
    for (std::size_t f = 0; f < c.frames.size(); ++f) {
        if (c.before) {
            c.before(tweens, static_cast<int>(f));
            c.before(packed, static_cast<int>(f));
        }
        tweens.Frame(c.frames[f]);
        packed.Frame(c.frames[f]);
        for (int i = 0; i < kLabels; ++i) {
            const engine::Node* a = tweens.Label(i);
            const engine::Node* b = packed.Label(i);
            ASSERT_EQ(a == nullptr, b == nullptr) << "label " << i << ", frame " << f;
            if (!a) continue;
            EXPECT_EQ(b->LocalPosition().x, a->LocalPosition().x)
                << "label " << i << ", frame " << f;
            EXPECT_EQ(b->LocalPosition().y, a->LocalPosition().y)
                << "label " << i << ", frame " << f;
            EXPECT_EQ(b->IsActiveSelf(), a->IsActiveSelf()) << "label " << i << ", frame " << f;
        }
        EXPECT_EQ(packed.risen, tweens.risen) << "frame " << f;
    }
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
const std::vector<float> kUneven = {0.0166f, 0.0f, 0.05f,   0.2f,  0.0833f, 0.0f, 0.01f,
                                    0.3f,    0.1f, 0.0166f, 0.45f, 0.0f,    0.2f, 0.0166f};

INSTANTIATE_TEST_SUITE_P(
    Rises, RisingLabelsSideBySide,
    ::testing::Values(
        // Money labels of a sweep: staggered starts, uneven and stopped frames,
        // the overshoot and the exact end; a slowed clock is only smaller frames.
        RiseCase{"StaggeredOnUnevenFrames", kUneven,
                 [](World& w, int f) {
                     if (f == 0) w.Rise(0, 150.0f, 0.85f);
                     if (f == 2) w.Rise(1, 150.0f, 0.85f);
                     if (f == 3) w.Rise(2, 120.0f, 0.55f);
                     if (f == 9) w.Rise(3, -40.0f, 0.3f);
                 },
                 nullptr},
        // Started on a stopped clock: the first step still takes its start and
        // writes it; a label moved meanwhile does not jump back.
        RiseCase{"StartedWhileTheClockStands",
                 {0.0f, 0.0f, 0.0f, 0.4f, 0.5f},
                 [](World& w, int f) {
                     if (f == 0) w.Rise(0, 150.0f, 0.85f);
                     if (f == 1) w.Label(0)->SetLocalPosition({5.0f, 222.0f});
                 },
                 nullptr},
        // Moved, hidden (given back early) or destroyed under a rise: x stays
        // where others put it, a hidden label rises on, a destroyed one ends
        // quietly, also when its layer goes.
        RiseCase{"LabelsMovedHiddenAndDestroyed", kUneven,
                 [](World& w, int f) {
                     if (f == 0) {
                         for (int i = 0; i < kLabels; ++i) w.Rise(i, 150.0f, 0.85f);
                     }
                     if (f == 3) {
                         w.Label(0)->SetLocalPosition({-30.0f, w.Label(0)->LocalPosition().y});
                     }
                     if (f == 4) w.Label(1)->SetActive(false);
                     if (f == 5) w.Label(2)->Destroy();
                     if (f == 6) w.Label(3)->Parent()->Destroy();
                 },
                 nullptr},
        // A label taken again while its first rise still runs: both rises write
        // it, the newer last, and the first one's end comes first.
        RiseCase{"ALabelRisingTwice", kUneven,
                 [](World& w, int f) {
                     if (f == 0) w.Rise(0, 150.0f, 0.85f);
                     if (f == 4) w.Rise(0, 60.0f, 0.55f);
                 },
                 nullptr},
        // Instant rises (no time, negative, NaN) jump to their end on their
        // first step, even on a stopped clock.
        RiseCase{"InstantRises",
                 {0.0f, 0.0166f, 0.0166f},
                 [](World& w, int f) {
                     if (f != 0) return;
                     w.Rise(0, 150.0f, 0.0f);
                     w.Rise(1, 150.0f, -1.0f);
                     w.Rise(2, 150.0f, kNaN);
                 },
                 nullptr},
        // A rise started as another ends (inside the step) first moves a frame later.
        RiseCase{"ARiseStartedByAnEndingOne", kUneven,
                 [](World& w, int f) {
                     if (f == 0) w.Rise(0, 150.0f, 0.3f);
                 },
                 [](World& w, int which) {
                     if (which >= 0 && which < kLabels - 1) w.Rise(which + 1, 80.0f, 0.2f);
                 }}),
    [](const ::testing::TestParamInfo<RiseCase>& param) { return std::string(param.param.name); });

TEST(RisingLabelsTest, ARiseEndsExactlyOnItsHeightAndOnlyOnce) {
    engine::Scene scene;
    engine::Node& label = scene.Root().CreateChild("label");
    label.SetLocalPosition({10.0f, 300.0f});
    RisingLabels labels;
    int risen = 0;
    labels.onRisen = [&](const engine::NodeHandle& node) {
        EXPECT_EQ(node.Get(), &label);
        ++risen;
    };
    labels.Start(label, 150.0f, 0.5f);
    labels.Step(0.3f);
    EXPECT_GT(label.LocalPosition().y, 300.0f);
    EXPECT_EQ(risen, 0);
    labels.Step(0.3f);
    EXPECT_EQ(label.LocalPosition().x, 10.0f);
    EXPECT_EQ(label.LocalPosition().y, 450.0f);
    EXPECT_EQ(risen, 1);
    EXPECT_EQ(labels.Count(), 0u);
    labels.Step(0.3f);
    EXPECT_EQ(risen, 1);
}

// A sweep keeps hundreds of labels rising, of two lengths, some destroyed on the
// way: each that lives ends once, on its height, and the count follows.
TEST(RisingLabelsTest, AStreamOfRisesOfTwoLengthsEachEndOnceOnTheirHeight) {
    engine::Scene scene;
    RisingLabels labels;
    std::vector<engine::Node*> nodes;
    std::vector<int> risen;
    labels.onRisen = [&](const engine::NodeHandle& node) {
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            if (nodes[i] == node.Get()) ++risen[i];
        }
    };
    std::size_t living = 0;
    for (int frame = 0; frame < 240; ++frame) {
        if (frame < 180) {
            for (int k = 0; k < 3; ++k) {
                engine::Node& label = scene.Root().CreateChild("label");
                label.SetLocalPosition({0.0f, 100.0f});
                labels.Start(label, 50.0f, (nodes.size() % 4 == 1) ? 0.25f : 0.5f);
                nodes.push_back(&label);
                risen.push_back(0);
            }
        }
        if (frame % 50 == 10) {
            nodes[nodes.size() - 7]->Destroy();  // one far from the front
            nodes[nodes.size() - 7] = nullptr;
        }
        labels.Step(1.0f / 60.0f);
        scene.EndFrame();
        living = 0;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            if (nodes[i] && risen[i] == 0) ++living;
        }
        ASSERT_EQ(labels.Count(), living) << "frame " << frame;
    }
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (!nodes[i]) continue;
        EXPECT_EQ(risen[i], 1) << "label " << i;
        EXPECT_EQ(nodes[i]->LocalPosition().y, 150.0f) << "label " << i;
    }
}

}  // namespace
}  // namespace fishing
