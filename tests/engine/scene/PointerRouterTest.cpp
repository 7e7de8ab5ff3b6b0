/*
 * Feeds a PointerRouter hand-made Down, Move, Up and Cancel calls and checks which buttons,
 * pointer handlers and scroll views react. The RouterScene cases share one scene, one router and a
 * 200 by 100 button around (540, 300) whose handler counts into clicks; the plain TEST cases build
 * their own scene. No frame loop runs, so clicks and press scaling are checked straight after the
 * router call that causes them. Nodes removed with Destroy go only when a test calls
 * scene.EndFrame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/PointerHandler.h"
#include "engine/scene/PointerRouter.h"
#include "engine/scene/ScrollView.h"
#include "tests/engine/scene/UiFixture.h"

using namespace engine;
using namespace uitest;

namespace {

struct RouterScene : ::testing::Test {
    Scene scene;
    PointerRouter router{scene};
    int clicks = 0;
    // Member order matters: the router is built from scene, and the button's handler counts into
    // clicks, so both scene and clicks must be initialised before this line.
    Button& button = ButtonNode(scene.Root(), "shopButton", {540, 300}, {200, 100}, clicks);

    // Sends no Move in between, so a release elsewhere has to be judged from the position given to
    // Up.
    void Tap(Vec2 down, Vec2 up) {
        router.Down(down);
        router.Up(up);
    }
};

}  // namespace

// The fixture makes no registering call of its own; constructing the router on the scene has to be
// enough.
TEST_F(RouterScene, RegistersAsTheScenesService) {
    EXPECT_EQ(scene.GetService<PointerRouter>(), &router);
}

TEST_F(RouterScene, ClicksOnlyWhenPressedAndReleasedOverTheButton) {
    // The release is 20 right of and 10 above the press but still within the button's half size of
    // 100 by 50, so the two points need not match.
    Tap({540, 300}, {560, 310});
    EXPECT_EQ(clicks, 1);
    Tap({540, 300}, {540, 600});  // released elsewhere
    Tap({540, 600}, {540, 300});  // pressed elsewhere
    EXPECT_EQ(clicks, 1);

    // Dragged off and back on again before the release still clicks.
    router.Down({540, 300});
    // Leaving the button must not drop the press for good, because only the position at release
    // decides the click.
    router.Move({540, 800});
    router.Move({540, 310});
    router.Up({540, 310});
    EXPECT_EQ(clicks, 2);
}

TEST_F(RouterScene, DoesNotClickWhatCannotBePressed) {
    const struct {
        const char* name;
        void (*setUp)(Scene&, Button&);
    } cases[] = {
        {"button not interactable", [](Scene&, Button& b) { b.interactable = false; }},
        {"group not interactable",
         [](Scene&, Button& b) { b.GetNode().AddComponent<CanvasGroup>().interactable = false; }},
        {"overlay over it", [](Scene& s, Button&) { FullScreen(s.Root(), "dim"); }},
    };
    for (const auto& c : cases) {
        // Each row gets its own scene and router, so one row's blocker cannot affect the next.
        Scene local;
        PointerRouter localRouter(local);
        int count = 0;
        Button& b = ButtonNode(local.Root(), "b", {540, 300}, {200, 100}, count);
        // Runs after the button exists, so the overlay row adds its node as a later sibling, on
        // top of the button.
        c.setUp(local, b);
        localRouter.Down({540, 300});
        // Checked between Down and Up: the press itself must be refused, not just the click at the
        // end.
        EXPECT_EQ(b.GetNode().LocalScale(), (Vec2{1, 1})) << c.name << ": no press feedback";
        localRouter.Up({540, 300});
        EXPECT_EQ(count, 0) << c.name;
    }
}

TEST_F(RouterScene, ADialogOpenedDuringThePressBlocksTheRelease) {
    router.Down({540, 300});
    // The press was accepted before this overlay existed, so what lies under the pointer has to be
    // looked up again on release.
    FullScreen(scene.Root(), "dim");
    router.Up({540, 300});
    EXPECT_EQ(clicks, 0);
}

TEST_F(RouterScene, PressFeedbackShrinksWhileHeldAndRestores) {
    Node& node = button.GetNode();
    node.SetLocalScale(2.0f);
    router.Down({540, 300});
    // The feedback multiplies the node's own scale by 0.95, giving 2.0 * 0.95 = 1.9, and does not
    // set a fixed size.
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1.9f);
    router.Move({540, 900});  // off the button: it looks released
    EXPECT_FLOAT_EQ(node.LocalScale().x, 2.0f);
    router.Move({540, 300});
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1.9f);
    router.Up({540, 300});
    EXPECT_FLOAT_EQ(node.LocalScale().x, 2.0f);

    // A tween that rescaled the button during the press keeps its value.
    router.Down({540, 300});
    // Restoring applies only while the scale is still the one the press set. Here 0.5 has replaced
    // 1.9, so Up must not put 2.0 back.
    node.SetLocalScale(0.5f);
    router.Up({540, 300});
    EXPECT_FLOAT_EQ(node.LocalScale().x, 0.5f);
}

TEST_F(RouterScene, RebindingReplacesTheHandler) {
    int other = 0;
    button.Bind("HideShopPanel", [&other] { ++other; });
    Tap({540, 300}, {540, 300});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(other, 1);
    EXPECT_EQ(button.Operation(), "HideShopPanel");
    // SetHandler swaps the callback but leaves the operation name from Bind. A total of exactly 10
    // also shows that the original counting handler no longer runs.
    button.SetHandler([&clicks = clicks] { clicks += 10; });
    Tap({540, 300}, {540, 300});
    EXPECT_EQ(clicks, 10);
    EXPECT_EQ(button.Operation(), "HideShopPanel");
}

TEST_F(RouterScene, AClickMayDestroyOrHideTheButtonsOwnPanel) {
    // The node is destroyed while Up is still delivering its click. After EndFrame the button
    // reference dangles, so the rest of the test uses only the name and the position.
    button.SetHandler([this] { button.GetNode().Destroy(); });
    Tap({540, 300}, {540, 300});
    scene.EndFrame();
    EXPECT_EQ(scene.Find("shopButton"), nullptr);
    Tap({540, 300}, {540, 300});  // nothing there any more
}

TEST_F(RouterScene, CancelEndsThePressWithoutAClick) {
    router.Down({540, 300});
    // Pointer 0 is the one that Down and Up use when no id is passed. Cancel restores the scale at
    // once, and the later Up finds no press to finish.
    router.Cancel(0);
    EXPECT_FALSE(router.IsPointerDown(0));
    EXPECT_FLOAT_EQ(button.GetNode().LocalScale().x, 1.0f);
    router.Up({540, 300});
    EXPECT_EQ(clicks, 0);
}

TEST(PointerRouter, TheTrailFollowsTheFingerEvenOffItsSurface) {
    Scene scene;
    PointerRouter router(scene);
    // Covers y from 200 to 1400, so the moves to 1700 and 1900 below are outside it.
    Node& surface = RectNode(scene.Root(), "touchSurface", {540, 800}, {1080, 1200});
    auto& handler = surface.AddComponent<PointerHandler>();
    std::vector<std::string> seen;
    Vec2 lastDrag;
    handler.onDown = [&](const PointerEvent&) { seen.push_back("down"); };
    handler.onDrag = [&](const PointerEvent& e) {
        seen.push_back("drag");
        lastDrag = e.position;
    };
    handler.onUp = [&](const PointerEvent&) { seen.push_back("up"); };
    handler.onTap = [&](const PointerEvent&) { seen.push_back("tap"); };

    router.Down({540, 800});
    router.Move({540, 1700});  // above the surface, over the top bar
    router.Move({100, 1900});
    router.Up({100, 1900});
    // Drags and the up go to the handler that took the down, wherever the finger is. There is no
    // tap, because the finger travelled past the threshold.
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "drag", "drag", "up"}));
    EXPECT_EQ(lastDrag, (Vec2{100, 1900}));

    seen.clear();
    router.Down({540, 800});
    // About 7 units of travel. The drag is still reported, but the tap survives and comes after
    // the up.
    router.Move({545, 805});  // a wobble within the drag threshold
    router.Up({545, 805});
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "drag", "up", "tap"}));
}

TEST(PointerRouter, PointersAreFollowedOneByOne) {
    Scene scene;
    PointerRouter router(scene);
    int left = 0;
    int right = 0;
    ButtonNode(scene.Root(), "left", {200, 300}, {200, 100}, left);
    ButtonNode(scene.Root(), "right", {800, 300}, {200, 100}, right);
    router.Down({200, 300}, 0);
    router.Down({800, 300}, 1);
    // Released in the opposite order to the presses, so ending pointer 1 must leave pointer 0's
    // press intact.
    router.Up({800, 300}, 1);
    EXPECT_EQ(right, 1);
    EXPECT_EQ(left, 0);
    router.Up({200, 300}, 0);
    EXPECT_EQ(left, 1);
}

TEST(PointerRouter, AHandlerMayDestroyItsNodeFromItsOwnCallback) {
    Scene scene;
    PointerRouter router(scene);
    Node& box = RectNode(scene.Root(), "box", {540, 800}, {100, 100});
    auto& handler = box.AddComponent<PointerHandler>();
    int ups = 0;
    // The box is gone after EndFrame while the pointer is still down. Move and Up must then reach
    // no handler, yet Up still has to clear the pointer's state.
    handler.onDown = [&box](const PointerEvent&) { box.Destroy(); };
    handler.onUp = [&ups](const PointerEvent&) { ++ups; };
    router.Down({540, 800});
    scene.EndFrame();
    router.Move({600, 900});
    router.Up({600, 900});
    EXPECT_EQ(ups, 0);
    EXPECT_FALSE(router.IsPointerDown(0));
}

TEST(PointerRouter, DraggingAListScrollsItAndCancelsTheRowPress) {
    Scene scene;
    PointerRouter router(scene);
    // A 400-high window on a 1000-high column of rows, opened at the top.
    Node& list = ImageNode(scene.Root(), "list", {540, 600}, {600, 400});
    auto& scroll = list.AddComponent<ScrollView>();
    // Without a glide the final position depends on the finger alone.
    scroll.inertia = false;
    // The centre lies 500 below the window's top edge at 400, so the tops of the 1000-high content
    // and the window line up.
    Node& content = RectNode(list, "content", {300, 400 - 500}, {600, 1000});
    scroll.content = content.Handle();
    scroll.SetNormalizedPosition({0, 1});
    int clicks = 0;
    // Fills the content's top 100 units, which is y 700 to 800 on screen, so the press at 750
    // lands on it.
    Button& row = ButtonNode(content, "row", {300, 950}, {600, 100}, clicks);

    router.Down({540, 750});
    EXPECT_LT(row.GetNode().LocalScale().x, 1.0f);
    router.Move({540, 760});  // within the threshold: still a press
    EXPECT_FALSE(router.IsScrolling(0));
    router.Move({540, 900});
    EXPECT_TRUE(router.IsScrolling(0));
    EXPECT_FLOAT_EQ(row.GetNode().LocalScale().x, 1.0f);
    router.Move({540, 1050});
    router.Up({540, 1050});

    // The row travels with the finger, from 700-800 to 990-1090, and so its rectangle still
    // contains the release point at 1050. The press has to be dropped when scrolling starts, not
    // judged at release.
    EXPECT_EQ(clicks, 0);
    // The content follows the finger from the move that crossed the threshold
    // (760 -> 1050): 290 of the 600 hidden units.
    EXPECT_NEAR(scroll.NormalizedPosition().y, 1.0f - 290.0f / 600.0f, 1e-4f);
}
