/*
 * Checks how ScrollView turns a normalised position into a place for its content, clamps it, and
 * glides after a drag. The shared window spans y 400 to 800 and the content is 1000 high, which
 * leaves 600 hidden; most expected numbers follow from these. Content edges are measured through
 * the node's transform, independently of what the scroll view reports. A flick needs its calls in
 * order: BeginDrag, ScrollBy with an Update each frame, EndDrag, then Update for as long as
 * WantsUpdate holds.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/ScrollView.h"
#include "tests/engine/scene/UiFixture.h"

using namespace engine;
using namespace uitest;

namespace {

// A 400 x 400 window at (540, 600) on a content of the given size.
struct ListScene : ::testing::Test {
    Scene scene;
    Node& list = RectNode(scene.Root(), "list", {540, 600}, {400, 400});
    ScrollView& scroll = list.AddComponent<ScrollView>();
    Node& content = RectNode(list, "content", {200, 200}, {400, 1000});

    void SetUp() override { scroll.content = content.Handle(); }
    float ContentTop() const { return WorldTop(content); }
    // Takes the top edge from the local rectangle, so it holds for any pivot or size.
    static float WorldTop(const Node& node) {
        return node.LocalToWorld({0, node.LocalRect().y + node.LocalRect().height}).y;
    }
};

}  // namespace

TEST_F(ListScene, VerticalOneShowsTheTopAndZeroTheBottom) {
    scroll.SetNormalizedPosition({0, 1});
    EXPECT_NEAR(ContentTop(), 800, 1e-3);
    scroll.SetNormalizedPosition({0, 0});
    EXPECT_NEAR(ContentTop() - 1000, 400, 1e-3);  // content bottom on the window's bottom
    // Half of the 600 hidden units lies above the window, putting the top at 1100.
    scroll.SetNormalizedPosition({0, 0.5f});
    EXPECT_NEAR(ContentTop(), 800 + 300, 1e-3);
    EXPECT_NEAR(scroll.HiddenSize().y, 600, 1e-3);
}

TEST_F(ListScene, NormalisedPositionIsClamped) {
    const struct {
        float set;
        float expected;
    } cases[] = {{-0.5f, 0.0f}, {0.25f, 0.25f},    {1.0f, 1.0f},
                 {7.0f, 1.0f},  {-INFINITY, 0.0f}, {NAN, 0.0f}};  // NaN keeps the value before it
    // The rows share one scroll view and run in order: NaN expects 0 only because -INFINITY came
    // just before it.
    for (const auto& c : cases) {
        scroll.SetNormalizedPosition({0, c.set});
        EXPECT_NEAR(scroll.NormalizedPosition().y, c.expected, 1e-5) << c.set;
    }
    scroll.SetNormalizedPosition({0, 1});
    scroll.ScrollBy({0, -5000});  // dragging down past the top stays at the top
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 1.0f);
    EXPECT_NEAR(ContentTop(), 800, 1e-3);
}

TEST_F(ListScene, ContentThatFitsSitsAtTheTopAndDoesNotMove) {
    // Shorter than the window by 100. The hidden size must stop at 0, and position 0 must not
    // align the bottoms, which would put the top at 700.
    content.SetSizeDelta({400, 300});
    scroll.SetNormalizedPosition({0, 0});
    EXPECT_NEAR(ContentTop(), 800, 1e-3);
    scroll.ScrollBy({0, 200});
    EXPECT_NEAR(ContentTop(), 800, 1e-3);
    EXPECT_EQ(scroll.HiddenSize(), (Vec2{0, 0}));
}

TEST_F(ListScene, PositionIsReadFromTheContentAfterRowsChangeIt) {
    scroll.SetNormalizedPosition({0, 1});
    // Rows added below: the content grows downwards, the top stays in view.
    content.SetPivot({0.5f, 1});
    content.SetLocalPosition({0, 200});
    // With the pivot on the top edge the extra 400 units go below. Hidden is now 1400 - 400 =
    // 1000, so scrolling by 500 gives 0.5.
    content.SetSizeDelta({400, 1400});
    EXPECT_NEAR(scroll.NormalizedPosition().y, 1.0f, 1e-5);
    scroll.ScrollBy({0, 500});
    EXPECT_NEAR(scroll.NormalizedPosition().y, 0.5f, 1e-5);
}

TEST_F(ListScene, OnlySwitchedOnAxesMoveAndAMissingContentIsHarmless) {
    const float x = content.Position().x;
    scroll.SetNormalizedPosition({1, 1});
    scroll.ScrollBy({300, 0});
    EXPECT_FLOAT_EQ(content.Position().x, x);

    ScrollView& empty =
        RectNode(scene.Root(), "empty", {540, 600}, {400, 400}).AddComponent<ScrollView>();
    empty.SetNormalizedPosition({0.5f, 0.5f});
    empty.ScrollBy({10, 10});
    // With no content to read from, the position is the last one set, and ScrollBy leaves it
    // unchanged.
    EXPECT_EQ(empty.NormalizedPosition(), (Vec2{0.5f, 0.5f}));
}

TEST_F(ListScene, AListInsideADialogHiddenAtScaleZeroStillTakesItsPosition) {
    // At scale 0 the list has no size in world space, so placing the content must rely on local
    // sizes.
    list.SetLocalScale(0.0f);
    scroll.SetNormalizedPosition({0, 0});
    list.SetLocalScale(1.0f);
    EXPECT_NEAR(ContentTop(), 1400, 1e-3);
}

TEST_F(ListScene, AFlickGlidesOnRealTimeAndStopsAtTheEnd) {
    scroll.SetNormalizedPosition({0, 1});
    FrameTime frame;
    frame.realDeltaSeconds = 1.0f / 60.0f;  // game clock stopped: lists still glide
    scroll.BeginDrag();
    for (int i = 0; i < 5; ++i) {
        scroll.ScrollBy({0, 20});
        // An Update between the steps gives each movement a duration, from which a speed can be
        // had.
        scroll.Update(frame);
    }
    scroll.EndDrag();
    const float released = scroll.NormalizedPosition().y;
    EXPECT_GT(scroll.Velocity().y, 0.0f);
    ASSERT_TRUE(scroll.WantsUpdate());
    scroll.Update(frame);
    EXPECT_LT(scroll.NormalizedPosition().y, released);

    // The cap of 600 frames, ten seconds, keeps a glide that never settles from hanging the test.
    for (int i = 0; i < 600 && scroll.WantsUpdate(); ++i) scroll.Update(frame);
    EXPECT_FALSE(scroll.WantsUpdate());
    EXPECT_GE(scroll.NormalizedPosition().y, 0.0f);

    scroll.inertia = false;
    scroll.BeginDrag();
    // Goes the other way, because the glide may have ended at the bottom, where a further push
    // would be clamped.
    scroll.ScrollBy({0, -20});
    scroll.Update(frame);
    scroll.EndDrag();
    EXPECT_FALSE(scroll.WantsUpdate());
}
