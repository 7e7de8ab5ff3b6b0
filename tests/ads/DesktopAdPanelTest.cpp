// The desktop ad as the player sees it: a view over the whole canvas with its card centred,
// the countdown running down to the reward, and the close button in the top-right corner.
#include <gtest/gtest.h>

#include "ads/desktop/DesktopAdNetwork.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"

namespace {

using ads::DesktopAdNetwork;
using ads::DesktopAdPanel;
using engine::Node;

// The node's rect in canvas units, corners at (minX, minY) and (maxX, maxY).
struct Bounds {
    float minX, minY, maxX, maxY;
};

// Converts two opposite corners of the local rect. The result is a true minimum and maximum only
// for nodes that are neither rotated nor mirrored.
Bounds WorldBounds(const Node& node) {
    const engine::Rect rect = node.LocalRect();
    const engine::Vec2 low = node.LocalToWorld({rect.x, rect.y});
    const engine::Vec2 high = node.LocalToWorld({rect.x + rect.width, rect.y + rect.height});
    return {low.x, low.y, high.x, high.y};
}

// Loads one ad of each kind before every test, so a test can show either at once. No event
// handlers are set, because these tests look at the panel and the network's state alone.
class DesktopAdView : public ::testing::Test {
  protected:
    DesktopAdView() {
        network.LoadRewarded("unit", {});
        network.LoadInterstitial("unit", {});
        // One second covers the half-second load of the Always mode.
        Run(1.0f);
    }

    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.1f) {
            // Both deltas are set to the same step, so the ad advances whichever clock it follows.
            frame.realDeltaSeconds = frame.gameDeltaSeconds = 0.1f;
            network.Step(frame);
        }
    }

    // Looks the panel up anew on every call, because the network creates it when an ad is shown; a
    // kept pointer could outlive it.
    Node* Panel() { return scene.Find(DesktopAdPanel::kNodeName); }
    std::string Count() {
        return Panel()->Find("countdown/count")->GetComponent<engine::Text>()->text;
    }
    engine::Button& CloseButton() {
        return *Panel()->Find("close")->GetComponent<engine::Button>();
    }

    engine::Scene scene;
    // The scene is handed over as a callback that the network asks when it needs one. It is
    // declared after scene, so it is destroyed first and never holds a scene that is gone.
    DesktopAdNetwork network{ads::DesktopAdMode::Always, [this] { return &scene; }};
    engine::FrameTime frame;
};

TEST_F(DesktopAdView, CoversTheWholeCanvasWithItsCardCentredAndCloseInTheTopRightCorner) {
    network.ShowRewarded();
    // Stops the test here if no panel exists, since the lines below dereference it.
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->Parent(), &scene.Root());
    // Later siblings are drawn on top, so the panel must be the root's last child.
    EXPECT_EQ(Panel()->SiblingIndex(), static_cast<int>(scene.Root().ChildCount()) - 1)
        << "drawn over everything";

    const Bounds view = WorldBounds(*Panel());
    EXPECT_FLOAT_EQ(view.minX, 0.0f);
    EXPECT_FLOAT_EQ(view.minY, 0.0f);
    EXPECT_FLOAT_EQ(view.maxX, engine::kCanvasWidth);
    EXPECT_FLOAT_EQ(view.maxY, engine::kCanvasHeight);
    EXPECT_TRUE(Panel()->GetComponent<engine::Image>()->raycastTarget) << "takes every touch";

    const engine::Vec2 card = Panel()->Find("card")->Position();
    EXPECT_FLOAT_EQ(card.x, engine::kCanvasWidth / 2.0f);
    EXPECT_FLOAT_EQ(card.y, engine::kCanvasHeight / 2.0f);

    const Bounds close = WorldBounds(*Panel()->Find("close"));
    // The canvas y axis points up, so a large minY means near the top. The upper limits make sure
    // that the button is not cut off by the canvas edge.
    EXPECT_GT(close.minX, engine::kCanvasWidth * 0.75f);
    EXPECT_GT(close.minY, engine::kCanvasHeight * 0.85f);
    EXPECT_LE(close.maxX, engine::kCanvasWidth);
    EXPECT_LE(close.maxY, engine::kCanvasHeight);
    EXPECT_EQ(CloseButton().Operation(), DesktopAdPanel::kCloseOperation);
}

TEST_F(DesktopAdView, TheCountdownRunsDownToAStarAndTheCloseButtonEndsTheAd) {
    network.ShowRewarded();
    // The number starts at the ad's full five seconds and shows what is left, so 3 remains after
    // two seconds.
    EXPECT_EQ(Count(), "5");
    Run(2.0f);
    EXPECT_EQ(Count(), "3");
    EXPECT_FALSE(Panel()->Find("countdown/star")->IsActiveSelf());
    // 2.0 + 3.2 = 5.2 s, just past the end: the star takes the number's place and the progress bar
    // is full.
    Run(3.2f);
    EXPECT_TRUE(Panel()->Find("countdown/star")->IsActiveSelf()) << "reward earned";
    EXPECT_FALSE(Panel()->Find("countdown/count")->IsActiveSelf());
    EXPECT_FLOAT_EQ(Panel()->Find("progress/fill")->GetComponent<engine::Image>()->fillAmount,
                    1.0f);

    // Clicking goes through the button's bound operation rather than calling Close directly, so
    // this also checks the wiring between panel and network.
    EXPECT_TRUE(CloseButton().Click());
    EXPECT_FALSE(network.IsShowing());
}

TEST_F(DesktopAdView, AnInterstitialCannotBeClosedWhileItIsLocked) {
    network.ShowInterstitial();
    // The lock shows in the button itself, not just in a refused Close. The count is the time left
    // until it opens, not the length of the ad.
    EXPECT_FALSE(CloseButton().interactable);
    EXPECT_EQ(Count(), "1");
    Run(DesktopAdNetwork::kInterstitialLockSeconds);
    EXPECT_TRUE(CloseButton().interactable);
    EXPECT_EQ(Count(), "") << "no number once it can be closed";
    EXPECT_FALSE(Panel()->Find("countdown")->IsActiveSelf()) << "no empty ring left";
    // Here the network is closed directly, which must work as soon as the lock has run out.
    EXPECT_TRUE(network.Close());
    EXPECT_FALSE(network.IsShowing());
}

}  // namespace
