// Every property tween goes from the value its widget has when the tween starts
// to the end value, and sits exactly on the end value when done.
#include <functional>
#include <string>

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/Slider.h"
#include "engine/scene/Text.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine::testing {
namespace {

// One row of the table below: how to set up a widget, which tween to start on it and what to read
// back. The tweens in the table last one second, because the shared test looks at them after half
// a second and after a whole one.
struct PropertyCase {
    std::string name;
    // Sets the start value before the tween is made; null leaves the node as it was created.
    std::function<void(Node&)> prepare;
    std::function<Tween(TweenRunner&, Node&)> make;
    // The property as two numbers, read halfway and at the end.
    std::function<Vec2(const Node&)> read;
    // With linear easing this is the midpoint between the start and end values, or the point half
    // the length along for a path.
    Vec2 halfway;
    Vec2 end;
};

// Lets GoogleTest print the case by name in a failure instead of dumping its bytes.
std::ostream& operator<<(std::ostream& out, const PropertyCase& c) {
    return out << c.name;
}

// GoogleTest adds this to the test name, so names must be unique and made of letters, digits or
// underscores.
std::string CaseName(const ::testing::TestParamInfo<PropertyCase>& param) {
    return param.param.name;
}

class PropertyTween : public TweenFixture, public ::testing::WithParamInterface<PropertyCase> {};

TEST_P(PropertyTween, MovesFromItsStartValueToTheEndValue) {
    const PropertyCase& c = GetParam();
    Node& parent = MakeNode("parent");
    // An offset parent makes world and local positions differ, so a tween that mixed them up would
    // miss its expected values.
    parent.SetLocalPosition({100, 100});
    Node& node = parent.CreateChild("widget");
    // Must come before the tween is made and run, as it supplies the value the tween starts from.
    if (c.prepare) c.prepare(node);
    bool completed = false;
    // Linear replaces the default ease, which would already be at three quarters of the way at
    // half time.
    c.make(runner, node).SetEase(Ease::Linear).OnComplete([&] { completed = true; });

    Run(0.5f);
    ExpectNear(c.read(node), c.halfway);
    EXPECT_FALSE(completed);
    Run(0.5f);
    ExpectNear(c.read(node), c.end);
    EXPECT_TRUE(completed);
    // A finished tween leaves the runner by itself.
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

// Reduces a colour to the two numbers a case can hold; blue and alpha are not compared.
Vec2 ColorRG(const Color& c) {
    return {c.r, c.g};
}

INSTANTIATE_TEST_SUITE_P(
    Tweens, PropertyTween,
    ::testing::Values(
        PropertyCase{"WorldPosition",
                     nullptr,
                     [](TweenRunner& r, Node& n) {
                         // The node sits on its parent at (100, 100) in world space, so halfway to
                         // (300, 500) is (200, 300).
                         return r.Move(n, {300, 500}, 1.0f);
                     },
                     [](const Node& n) { return n.Position(); },
                     {200, 300},
                     {300, 500}},
        PropertyCase{"WorldY",
                     [](Node& n) {
                         // World x is 100 + 50 = 150 and must stay there while y goes from 100 to
                         // 300.
                         n.SetLocalPosition({50, 0});
                     },
                     [](TweenRunner& r, Node& n) { return r.MoveY(n, 300, 1.0f); },
                     [](const Node& n) { return n.Position(); },
                     {150, 200},
                     {150, 300}},
        PropertyCase{"LocalPosition",
                     nullptr,
                     [](TweenRunner& r, Node& n) {
                         // Local values ignore the parent's offset: the start is (0, 0), so
                         // halfway is simply half of the target.
                         return r.LocalMove(n, {40, -20}, 1.0f);
                     },
                     [](const Node& n) { return n.LocalPosition(); },
                     {20, -10},
                     {40, -20}},
        PropertyCase{"AnchoredY",
                     [](Node& n) {
                         // The 7 is there to show that moving y leaves x alone.
                         n.SetAnchoredPosition({7, 0});
                     },
                     [](TweenRunner& r, Node& n) { return r.AnchorMoveY(n, -250, 1.0f); },
                     [](const Node& n) { return n.AnchoredPosition(); },
                     {7, -125},
                     {7, -250}},
        PropertyCase{"SizeDelta",
                     [](Node& n) {
                         // Width and height cover different distances, 150 and 70, so halfway is
                         // 100 + 75 and 100 + 35.
                         n.SetSizeDelta({100, 100});
                     },
                     [](TweenRunner& r, Node& n) {
                         return r.Resize(n, {250, 170}, 1.0f);
                     },
                     [](const Node& n) { return n.SizeDelta(); },
                     {175, 135},
                     {250, 170}},
        PropertyCase{"UniformScale",
                     [](Node& n) { n.SetLocalScale(0.0f); },
                     [](TweenRunner& r, Node& n) { return r.Scale(n, 1.0f, 1.0f); },
                     [](const Node& n) { return n.LocalScale(); },
                     {0.5f, 0.5f},
                     {1, 1}},
        PropertyCase{"ScalePerAxis",
                     nullptr,
                     [](TweenRunner& r, Node& n) {
                         // x already has its end value of 1 and must hold still while y goes from
                         // 1 to 0.9.
                         return r.Scale(n, Vec2{1.0f, 0.9f}, 1.0f);
                     },
                     [](const Node& n) { return n.LocalScale(); },
                     {1, 0.95f},
                     {1, 0.9f}},
        PropertyCase{"RotationPastAFullTurn",
                     nullptr,
                     [](TweenRunner& r, Node& n) { return r.Rotate(n, -360, 1.0f); },
                     [](const Node& n) {
                         // The angle is kept as it is and not wrapped: a wrapped one would read 0
                         // at the end, and a tween taking the shortest way would not turn at all.
                         // The second number is only a filler.
                         return Vec2{n.LocalRotation(), 0};
                     },
                     {-180, 0},
                     {-360, 0}},
        PropertyCase{"TiltAboutX",
                     nullptr,
                     [](TweenRunner& r, Node& n) {
                         return r.Tilt(n, {-60, 90, 0}, 1.0f);
                     },
                     [](const Node& n) {
                         // Reads the first two of the three angles, which turn in opposite
                         // directions at the same time.
                         return Vec2{n.LocalEuler().x, n.LocalEuler().y};
                     },
                     {-30, 45},
                     {-60, 90}},
        PropertyCase{"ImageColour",
                     [](Node& n) {
                         // Starts from black so that both compared channels have the full way to
                         // go to white.
                         n.AddComponent<Image>().color = {0, 0, 0, 0.3f};
                     },
                     [](TweenRunner& r, Node& n) { return r.Tint(n, Color::White(), 1.0f); },
                     [](const Node& n) { return ColorRG(n.GetComponent<Image>()->color); },
                     {0.5f, 0.5f},
                     {1, 1}},
        PropertyCase{"TextColour",
                     [](Node& n) {
                         n.AddComponent<Text>().color = {1, 0, 0, 1};
                     },
                     [](TweenRunner& r, Node& n) {
                         // Red falls while green rises, so both pass 0.5 at half time and end
                         // swapped.
                         return r.Tint(n, {0, 1, 0, 1}, 1.0f);
                     },
                     [](const Node& n) { return ColorRG(n.GetComponent<Text>()->color); },
                     {0.5f, 0.5f},
                     {0, 1}},
        PropertyCase{"ImageAlpha",
                     [](Node& n) {
                         n.AddComponent<Image>().color = {0, 0, 0, 0};
                     },
                     [](TweenRunner& r, Node& n) { return r.Fade(n, 0.6f, 1.0f); },
                     [](const Node& n) {
                         // The colour itself stays out of the comparison; only alpha goes from 0
                         // to 0.6.
                         return Vec2{n.GetComponent<Image>()->color.a, 0};
                     },
                     {0.3f, 0},
                     {0.6f, 0}},
        PropertyCase{
            "GroupAlphaBeforeImageAlpha",
            [](Node& n) {
                // With both components on the node, Fade must pick the group. The image's alpha is
                // read as the second number and has to stay at 1 throughout.
                n.AddComponent<Image>();
                n.AddComponent<CanvasGroup>().alpha = 0;
            },
            [](TweenRunner& r, Node& n) { return r.Fade(n, 1.0f, 1.0f); },
            [](const Node& n) {
                return Vec2{n.GetComponent<CanvasGroup>()->alpha, n.GetComponent<Image>()->color.a};
            },
            {0.5f, 1},
            {1, 1}},
        PropertyCase{"SliderValue",
                     [](Node& n) { n.AddComponent<Slider>().SetValue(0.05f); },
                     [](TweenRunner& r, Node& n) { return r.SliderValue(n, 1.0f, 1.0f); },
                     [](const Node& n) {
                         // From 0.05 to 1 the way is 0.95, so halfway is 0.05 + 0.475 = 0.525.
                         return Vec2{n.GetComponent<Slider>()->Value(), 0};
                     },
                     {0.525f, 0},
                     {1, 0}},
        PropertyCase{"RelativeMove",
                     [](Node& n) {
                         n.SetLocalPosition({10, 10});
                     },
                     [](TweenRunner& r, Node& n) {
                         // SetRelative turns the target into an offset from the start: (10, 10) +
                         // (0, 120) ends at (10, 130).
                         return r.LocalMove(n, {0, 120}, 1.0f).SetRelative();
                     },
                     [](const Node& n) { return n.LocalPosition(); },
                     {10, 70},
                     {10, 130}},
        PropertyCase{"PathAtConstantSpeed",
                     nullptr,
                     [](TweenRunner& r, Node& n) {
                         // 100 units up, then 300 right: halfway is 100 along the second leg.
                         const Vec2 path[] = {{0, 100}, {300, 100}};
                         // The whole path is 400 long, so half time means 200 travelled. Giving
                         // each leg equal time instead would put the node at the corner, (0, 100).
                         return r.LocalPath(n, path, 1.0f);
                     },
                     [](const Node& n) { return n.LocalPosition(); },
                     {100, 100},
                     {300, 100}}),
    CaseName);

TEST_F(TweenFixture, TypedTextRevealsOneCharacterAtATimeAndNeverHalfATag) {
    Node& box = MakeNode("dialogue");
    Text& text = box.AddComponent<Text>();
    text.SetText("old line");
    const std::string line = "Go <color=red>东海</color>!";  // 6 visible characters
    // Six characters in 0.375 seconds appear 0.0625 seconds apart. Without SetAutoKill(false) the
    // tween would be gone once complete and could not be played backwards below.
    Tween typing = runner.TypeText(box, line, 0.375f).SetEase(Ease::Linear).SetAutoKill(false);

    std::vector<std::string> shown;
    for (int i = 0; i < 32; ++i) {
        Frame();
        // Records a text only when it changes, so the list holds each stage once, however many
        // frames it stays on screen.
        if (shown.empty() || shown.back() != text.text) shown.push_back(text.text);
    }
    // Partial texts already carry the closing tag, and the two Chinese characters come one by one
    // although each takes several bytes in UTF-8.
    const std::vector<std::string> expected{
        "", "G", "Go", "Go ", "Go <color=red>东</color>", "Go <color=red>东海</color>", line};
    EXPECT_EQ(shown, expected);

    typing.PlayBackwards();
    Run(0.5f);
    // Played back, the text returns to no characters shown, not to the old line it replaced.
    EXPECT_EQ(text.text, "");
}

TEST_F(TweenFixture, DefaultEaseIsOutQuad) {
    Node& node = MakeNode();
    runner.LocalMoveX(node, 100, 1.0f);
    Run(0.5f);
    // The default curve gives 1 - 0.5^2 = 0.75 at half time, where a linear one would give 50.
    EXPECT_NEAR(node.LocalPosition().x, 75.0f, 1e-3f);
}

TEST_F(TweenFixture, FloatTweenDrivesItsSetter) {
    float value = 0;
    runner.Float(10, 20, 1.0f, [&](float v) { value = v; }).SetEase(Ease::Linear);
    Run(0.25f);
    // A quarter of the way from 10 to 20 is 12.5.
    EXPECT_NEAR(value, 12.5f, 1e-4f);
    // Runs past the end on purpose: the last value handed to the setter must be exactly 20, with
    // no overshoot.
    Run(1.0f);
    EXPECT_EQ(value, 20.0f);
}

TEST_F(TweenFixture, StartValueIsTakenWhenTheDelayEnds) {
    Node& node = MakeNode();
    runner.LocalMoveX(node, 100, 0.5f).SetDelay(0.25f).SetEase(Ease::Linear);
    Run(0.125f);
    node.SetLocalPosition({50, 0});  // moved by someone else while the tween waits
    Run(0.125f);
    // The delay has just ended, so the tween takes over from 50 without a jump.
    EXPECT_EQ(node.LocalPosition().x, 50.0f);
    Run(0.25f);
    // Halfway from 50 to 100. A start value taken when the tween was made would give 50 here.
    EXPECT_NEAR(node.LocalPosition().x, 75.0f, 1e-3f);
}

TEST_F(TweenFixture, ShakeIsRepeatableStaysWithinItsStrengthAndComesBackToRest) {
    // Shakes a new node with a generator of the given seed, adds its x of each frame to the trace
    // and returns the largest distance from rest.
    auto maxOffset = [this](std::uint64_t seed, std::vector<float>& trace) {
        Random random(seed);
        runner.SetRandom(&random);
        Node& node = MakeNode();
        node.SetLocalPosition({500, 500});
        runner.ShakePosition(node, 1.5f, {15, 15}, 10, 90, false);
        float largest = 0;
        for (int i = 0; i < 96; ++i) {
            Frame();
            trace.push_back(node.LocalPosition().x);
            largest = std::max(largest, (node.LocalPosition() - Vec2{500, 500}).Length());
        }
        // The shake has to end exactly where it began, or repeated shakes would make a widget
        // drift.
        ExpectNear(node.LocalPosition(), {500, 500});
        // The runner was given a pointer to the local generator, so it is taken back before that
        // generator goes out of scope.
        runner.SetRandom(nullptr);
        return largest;
    };
    std::vector<float> first, again, other;
    const float largest = maxOffset(7, first);
    maxOffset(7, again);
    maxOffset(8, other);
    // A lower bound as well, since a shake that never moved the node would pass the other limit.
    EXPECT_GT(largest, 5.0f);
    // The strength is 15 on each axis, so the diagonal may reach 15 * sqrt(2), about 21.2.
    EXPECT_LE(largest, 15.0f * std::sqrt(2.0f) + 1e-3f);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
}

TEST_F(TweenFixture, RotationShakeLoopingBackAndForthKeepsRocking) {
    Node& boat = MakeNode("boat");
    // Endless loops keep the tween active, which the count at the end confirms.
    runner.ShakeRotation(boat, 3.0f, 1.0f, 2).SetLoops(kLoopForever, LoopType::Yoyo);
    float largest = 0;
    for (int i = 0; i < 64 * 20; ++i) {
        Frame();
        largest = std::max(largest, std::abs(boat.LocalRotation()));
    }
    EXPECT_GT(largest, 0.2f);
    // The turn stays within the strength of 1 through the loops, so offsets do not add up from one
    // pass to the next.
    EXPECT_LE(largest, 1.0f + 1e-4f);
    EXPECT_EQ(runner.ActiveCount(), 1u);
}

}  // namespace
}  // namespace engine::testing
