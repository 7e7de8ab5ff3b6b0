/*
 * Checks which node a pointer at a canvas point lands on, and which nodes and buttons count as
 * visible or pressable. The trees stand on a 1080 x 1920 canvas with y pointing up, and rects are
 * placed by their centre, measured from the parent's lower left corner. HitTest returns the
 * topmost node that stops pointers, and FindInParents climbs from there to the button that owns
 * it. The Visibility tests look at the same state, such as group settings, scale and activity,
 * without a pointer.
 */
#include <gtest/gtest.h>

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/HitTest.h"
#include "engine/scene/PointerHandler.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Text.h"
#include "engine/scene/Visibility.h"
#include "tests/engine/scene/UiFixture.h"

using namespace engine;
using namespace uitest;

namespace {

// Members are initialised in the order they are declared: the button needs the scene's root and
// the click counter, and buttonNode needs the button. GoogleTest builds a new fixture for each
// test.
struct HitTestScene : ::testing::Test {
    Scene scene;
    int clicks = 0;
    Button& button = ButtonNode(scene.Root(), "shopButton", {540, 300}, {200, 100}, clicks);
    Node& buttonNode = button.GetNode();
};

}  // namespace

TEST_F(HitTestScene, FindsTheButtonAndItsOwnerUpTheChain) {
    Node& label = RectNode(buttonNode, "label", {100, 50}, {150, 60});
    label.AddComponent<Text>().raycastTarget = true;

    // The button spans x 440..640 and y 250..350 with the label in its middle, so the label is hit
    // and the button is found from it. A point at y 400 is above both.
    Node* hit = HitTest(scene, {540, 300});
    EXPECT_EQ(hit, &label);
    EXPECT_EQ(FindInParents<Button>(hit), &button);
    EXPECT_EQ(HitTest(scene, {540, 400}), nullptr);
}

TEST_F(HitTestScene, AnOverlayDrawnLaterBlocksTheButtonUnderIt) {
    FullScreen(scene.Root(), "dim");
    EXPECT_EQ(HitTest(scene, {540, 300})->Name(), "dim");
}

TEST_F(HitTestScene, WhatDoesNotStopPointersLetsThemThrough) {
    struct Case {
        const char* name;
        void (*setUp)(Node& overlay);
    };
    const Case cases[] = {
        {"group that does not block raycasts",
         [](Node& overlay) { overlay.AddComponent<CanvasGroup>().blocksRaycasts = false; }},
        {"inactive parent", [](Node& overlay) { overlay.SetActive(false); }},
        {"destroyed panel", [](Node& overlay) { overlay.Destroy(); }},
        {"dialog hidden at scale 0", [](Node& overlay) { overlay.SetLocalScale(0.0f); }},
        {"card flipped edge-on",
         [](Node& overlay) {
             overlay.SetLocalEuler({0, 90, 0});
         }},
        {"image that is no raycast target",
         [](Node& overlay) { overlay.Child(0)->GetComponent<Image>()->raycastTarget = false; }},
    };
    for (const Case& c : cases) {
        // A new scene per case keeps one case's change from reaching the next. The panel comes
        // after the button and its "dim" child covers the whole canvas, so without setUp the
        // overlay would take the hit.
        Scene local;
        int count = 0;
        Button& under = ButtonNode(local.Root(), "under", {540, 300}, {200, 100}, count);
        Node& overlay = RectNode(local.Root(), "panel", {540, 960}, {1080, 1920});
        ImageNode(overlay, "dim", {540, 960}, {1080, 1920});
        c.setUp(overlay);
        EXPECT_EQ(HitTest(local, {540, 300}), &under.GetNode()) << c.name;
    }
}

TEST(HitTest, RotatedAndScaledNodesAreHitOnTheirTurnedRect) {
    Scene scene;
    // 200 x 100 at (500, 500), scaled 2 and turned 90 degrees: it now covers
    // x 400..600 and y 300..700 on the canvas.
    Node& holder = RectNode(scene.Root(), "holder", {500, 500}, {10, 10});
    holder.SetLocalScale(2.0f);
    Node& card = ImageNode(holder, "card", {5, 5}, {200, 100});
    card.SetLocalRotation(90);

    // The points tell a turned card from an unturned one, which would cover x 300..700 and y
    // 400..600: then (590, 690) would miss and (650, 500) would hit.
    const struct {
        Vec2 point;
        bool hit;
    } cases[] = {
        {{500, 500}, true},  {{590, 690}, true},  {{410, 310}, true},
        {{650, 500}, false}, {{500, 720}, false}, {{700, 520}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HitTest(scene, c.point) == &card, c.hit) << c.point.x << "," << c.point.y;
    }
    const Rect bounds = WorldRect(card);
    EXPECT_NEAR(bounds.x, 400, 1e-3);
    EXPECT_NEAR(bounds.y, 300, 1e-3);
    EXPECT_NEAR(bounds.width, 200, 1e-3);
    EXPECT_NEAR(bounds.height, 400, 1e-3);
    EXPECT_NEAR(WorldCenter(card).x, 500, 1e-3);
    EXPECT_NEAR(WorldCenter(card).y, 500, 1e-3);
}

TEST(HitTest, WorldSpritesWithoutRectNeverStopPointersButHandlersCanAskToBeTapped) {
    Scene scene;
    Node& sea = FullScreen(scene.Root(), "sea");
    Node& fishLayer = scene.Root().CreateChild("fishLayer");
    Node& fish = fishLayer.CreateChild("fish");
    fish.SetLocalPosition({300, 800});
    fish.AddComponent<Image>();
    EXPECT_EQ(HitTest(scene, {300, 800}), &sea);

    Node& box = fishLayer.CreateChild("box");
    box.SetLocalPosition({700, 800});
    // The area is relative to the node, as x, y, width and height. Around (700, 800) it covers x
    // 660..740 and y 760..840, so (730, 780) is inside and (750, 800) falls through to the sea.
    box.AddComponent<PointerHandler>().hitArea = {-40, -40, 80, 80};
    EXPECT_EQ(HitTest(scene, {730, 780}), &box);
    EXPECT_EQ(HitTest(scene, {750, 800}), &sea);
}

TEST(HitTest, AScrollViewClipsRowsScrolledOutOfSight) {
    Scene scene;
    Node& list = ImageNode(scene.Root(), "list", {540, 500}, {400, 200});
    // With the list's own image out of play, the outcome is either the row or nothing.
    list.GetComponent<Image>()->raycastTarget = false;
    list.AddComponent<ScrollView>();
    // The list covers y 400..600 and the row y 530..630. The point at y 560 is in both, while y
    // 620 is on the row but outside the list.
    Node& row = ImageNode(list, "row", {200, 180}, {400, 100});  // sticks out at the top
    EXPECT_EQ(HitTest(scene, {540, 560}), &row);
    EXPECT_EQ(HitTest(scene, {540, 620}), nullptr);
}

TEST(Visibility, AlphaMultipliesThroughGroupsAndZeroScaleHides) {
    Scene scene;
    Node& panel = RectNode(scene.Root(), "panel", {540, 960}, {600, 600});
    auto& group = panel.AddComponent<CanvasGroup>();
    group.alpha = 0.5f;
    Node& icon = ImageNode(panel, "icon", {300, 300}, {100, 100});
    icon.GetComponent<Image>()->color.a = 0.5f;

    EXPECT_FLOAT_EQ(EffectiveAlpha(icon), 0.25f);
    EXPECT_TRUE(IsVisible(icon));
    group.alpha = 0.0f;
    EXPECT_FALSE(IsVisible(icon));
    group.alpha = 1.0f;
    panel.SetLocalScale(0.0f);
    EXPECT_FALSE(IsVisible(icon));
    panel.SetLocalScale(1.0f);
    panel.SetActive(false);
    EXPECT_FALSE(IsVisible(icon));
}

TEST(Visibility, ButtonsBoundToAnOperationComeVisibleAndPressableFirst) {
    Scene scene;
    int clicks = 0;
    Node& hidden = RectNode(scene.Root(), "hiddenPanel", {540, 960}, {100, 100});
    hidden.SetActive(false);
    Button& inHidden = ButtonNode(hidden, "a", {50, 50}, {50, 50}, clicks, "ShowShopPanel");
    Node& locked = RectNode(scene.Root(), "lockedPanel", {540, 960}, {100, 100});
    locked.AddComponent<CanvasGroup>().interactable = false;
    Button& inLocked = ButtonNode(locked, "b", {50, 50}, {50, 50}, clicks, "ShowShopPanel");
    Button& shown = ButtonNode(scene.Root(), "c", {540, 100}, {50, 50}, clicks, "ShowShopPanel");
    ButtonNode(scene.Root(), "other", {540, 100}, {50, 50}, clicks, "HideShopPanel");

    // Created in the order a, b, c, the buttons must come back as c, b, a: usable first, then
    // visible but locked, then hidden. "other" shares c's place but has another operation, so it
    // is left out.
    const std::vector<Button*> found = FindButtonsBoundTo(scene, "ShowShopPanel");
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0], &shown);
    EXPECT_EQ(found[1], &inLocked);
    EXPECT_EQ(found[2], &inHidden);
    EXPECT_FALSE(IsInteractable(inLocked));
    EXPECT_TRUE(FindButtonsBoundTo(scene, "Nothing").empty());
}
