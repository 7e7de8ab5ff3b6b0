/*
 * Checks the main screen's UiManager by calling its show, hide and refresh operations on a bare
 * scene and reading the nodes back. Wake builds the game and wakes the manager; the calls then
 * start tweens and tasks that advance only while Run steps frames, so a test chooses the moment it
 * looks at by the seconds it runs. Checks made partway through an animation therefore depend on
 * that animation's length. The table of ways and the bag fixture build on the same base fixture
 * and use its scene, runners and game.
 */
#include "app/GameManagers.h"
#include "ui/UiManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "core/AppServices.h"
#include "core/Game.h"
#include "core/money/GoldNum.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/LayoutLoader.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "engine/tasks/TaskRunner.h"
#include "engine/tween/TweenRunner.h"
#include "fishing/ChallengeScreens.h"
#include "tests/support/TestFolder.h"

namespace ui {
namespace {

using engine::Node;

// The -1 for a node without an image lies outside the range of alphas, so a comparison with 0 or
// 0.5 fails instead of passing by accident.
float ImageAlpha(const Node& node) {
    const auto* image = node.GetComponent<engine::Image>();
    return image ? image->color.a : -1.0f;
}

// The node must carry a Text component, since the result of the lookup is dereferenced directly.
// The reference points into that component and shows later changes to it.
const std::string& Text(const Node& node) {
    return node.GetComponent<engine::Text>()->text;
}

// The main screen on a bare scene with its tween and task runners, and a UiManager woken on it
// (the other managers are made but never woken).
class UiManagerTest : public ::testing::Test {
  protected:
    // The content folder and both runners are in place before a test can call Wake. A test that
    // needs another folder replaces contentDir first, as the damaged layout test does.
    UiManagerTest() {
        core::Services().contentDir = DEEPREEL_TEST_CONTENT_DIR;
        scene.SetService<engine::TweenRunner>(&tweens);
        scene.SetService<engine::TaskRunner>(&tasks);
    }
    // The services object outlives the fixture, so the folder is cleared here to keep one test's
    // choice, such as a temporary folder, from reaching the next.
    ~UiManagerTest() override { core::Services().contentDir.clear(); }

    // The reference belongs to the game held by the fixture. A second call would replace that game
    // and leave the earlier reference dangling, so a test wakes once and keeps the result.
    UiManager& Wake() {
        core::GameContext context;
        context.scene = &scene;
        game = app::MakeGame(context);
        UiManager& ui = game->Get<ui::UiManager>();
        ui.Awake();
        return ui;
    }

    // Runs frames of 1/60 s covering `seconds` of game time.
    void Run(float seconds) {
        // The count of frames comes from adding floats, so rounding can add one frame at the end
        // of a longer run. Run(1.0f / 60.0f) is exactly one frame: t starts at 0 and then equals
        // the limit.
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
            // Game time and real time advance together here, so these tests never see a stopped
            // game clock. The frame lives in the fixture, so the totals keep rising from one Run
            // to the next.
            frame.gameDeltaSeconds = frame.realDeltaSeconds = 1.0f / 60.0f;
            frame.gameSeconds += 1.0 / 60.0;
            frame.realSeconds += 1.0 / 60.0;
            tweens.Step(frame);
            tasks.Step(frame);
            // The scene's frame ends after both runners have stepped, so whatever they did to the
            // nodes falls inside the frame being closed.
            scene.EndFrame();
            ++frame.frameIndex;
        }
    }

    // Members are destroyed in reverse order, so the game goes first, while the scene and the
    // runners it was given still exist. Declaring it above them would break that.
    engine::Scene scene;
    engine::TweenRunner tweens;
    engine::TaskRunner tasks;
    engine::FrameTime frame;
    std::unique_ptr<core::Game> game;
};

// Reads the layout file without waking a manager, so a renamed node is reported as a missing path
// and not as a failure somewhere in a dialog.
TEST_F(UiManagerTest, TheLayoutHoldsEveryPathLookedUpAtWake) {
    engine::LayoutResult layout = engine::LoadLayoutFile(std::string(DEEPREEL_TEST_CONTENT_DIR) +
                                                         "/" + UiManager::kLayoutFile);
    ASSERT_TRUE(layout.Ok()) << layout.error->ToString();
    // Comparing with an empty list, not just testing for emptiness, makes a failure print the
    // paths that are missing.
    EXPECT_EQ(engine::FindMissingPaths(*layout.root, UiManager::LookedUpPaths()),
              std::vector<std::string>{});
}

// Later siblings draw over earlier ones: a panel opened while another shows, or from it, must
// come after it under the canvas root.
TEST_F(UiManagerTest, APanelOpenedOverAnotherDrawsAboveIt) {
    Wake();
    const struct {
        const char* below;
        const char* above;
    } pairs[] = {
        {"getNewMemberPanel", "unlockMemberPanel"},  // hiring from the offer
        {"upgradeDialog", "memberMessagePanel"},
        {"upgradeDialog", "upgradeGoodPanel"},
        {"upgradeGoodPanel", "upgradeGoodMask"},
        {"shopDialog", "boxRemindPanel"},
        {"shopDialog", "openBoxPanel"},  // buying a box
        {"goodBoxPanel", "openBoxPanel"},
        {"treasureHuntPanel", "openBoxPanel"},  // taking the treasure
        {"treasureDetailsPanel", "openBoxPanel"},
        {"vipPanel", "vipDetailsPanel"},
        {"vipPanel", "resetPanel"},
        {"challengePanel", "challengeVictoryPanel"},
        {"challengeVictoryPanel", "blindBoxPanel"},
        {"challengeVictoryPanel", "signInPanel"},  // a new day while the result shows
        {"challengeFailurePanel", "signInPanel"},
        {"blindBoxPanel", "dailyTaskPanel"},
        {"treasureHuntPanel", "treasureDetailsPanel"},
        {"dailyTaskPanel", "effectsLayer"},  // diamonds fly out of every dialog
        {"openBoxPanel", "effectsLayer"},
        {"openBoxPanel", "guidePanel"},
        {"effectsLayer", "whiteLight"},
    };
    const Node& root = scene.Root();
    for (const auto& pair : pairs) {
        const Node* below = root.Find(pair.below);
        const Node* above = root.Find(pair.above);
        ASSERT_NE(below, nullptr) << pair.below;
        ASSERT_NE(above, nullptr) << pair.above;
        // Sibling indices can be compared only under one parent, which is why both names are
        // looked up directly from the canvas root.
        EXPECT_LT(below->SiblingIndex(), above->SiblingIndex())
            << pair.above << " must draw over " << pair.below;
    }
}

// The names of the canvas's children in draw order.
std::vector<std::string> DrawOrder(const Node& root) {
    std::vector<std::string> names;
    for (const auto& child : root.Children()) names.push_back(child->Name());
    return names;
}

// Covers the whole life of a raised panel: ignored while hidden, raised while shown, kept there
// while it shrinks, and put back once it is inactive.
TEST_F(UiManagerTest, DetailsAskedFromTheOfflineDialogDrawOverItUntilTheyHaveClosed) {
    UiManager& ui = Wake();
    const Node& root = scene.Root();
    // The full order is recorded, not just the two panels' places, so that a move that shifted
    // some other dialog and did not undo it is noticed as well.
    const std::vector<std::string> laidOut = DrawOrder(root);
    ui.ShowAbove(ui.memberMessagePanel, ui.offlineRevenuePanel);
    EXPECT_EQ(DrawOrder(root), laidOut) << "a hidden panel is not moved";

    ui.ShowMemberMessageDialog();
    ui.ShowAbove(ui.memberMessagePanel, ui.offlineRevenuePanel);
    // If the second call took the raised place for the laid-out one, hiding would restore the
    // wrong place and the order check after it would fail.
    ui.ShowAbove(ui.memberMessagePanel, ui.offlineRevenuePanel);  // asked twice: moved once
    const int details = ui.memberMessagePanel->SiblingIndex();
    EXPECT_EQ(details, ui.offlineRevenuePanel->SiblingIndex() + 1);
    EXPECT_LT(details, ui.signInPanel->SiblingIndex()) << "the later dialogs still cover it";

    ui.HideMemberMessageDialog();
    // The hide is looked at twice, at 0.2 s while it is still playing and at 0.5 s when it has
    // ended. Putting the panel back at the start would drop it behind the offline dialog in
    // mid-animation.
    Run(0.2f);
    EXPECT_EQ(ui.memberMessagePanel->SiblingIndex(), details) << "still shrinking over it";
    Run(0.3f);
    EXPECT_FALSE(ui.memberMessagePanel->IsActiveSelf());
    EXPECT_EQ(DrawOrder(root), laidOut) << "every panel covers what it covered before";

    // Raising lasts for one showing: a show without ShowAbove must not bring back the earlier
    // place.
    ui.ShowMemberMessageDialog();  // from the crew list: where it was laid out
    EXPECT_EQ(DrawOrder(root), laidOut);
}

TEST_F(UiManagerTest, EveryButtonOfTheCatalogueIsBoundAfterWake) {
    Wake();
    // Buttons of later features' own operations are bound by those managers.
    const std::vector<std::string> uiOperations = {"ShowShopPanel",
                                                   "HideShopPanel",
                                                   "ShowUpgradeDialog",
                                                   "ShowMemberUpgradeDialog",
                                                   "ShowGoodsUpgradeDialog",
                                                   "HideUpgradeDialog",
                                                   "ShowSeaAreaDialog",
                                                   "HideSeaAreaDialog",
                                                   "ShowIllustratedBookDialog",
                                                   "HideIllustratedBookDialog",
                                                   "ShowSettingPanel",
                                                   "HideSettingPanel",
                                                   "ShowVipPanel",
                                                   "HideVipPanel",
                                                   "ShowDailyTaskDialog",
                                                   "HideDailyTaskDialog",
                                                   "ShowSignInDialog",
                                                   "HideSignInDialog",
                                                   "ShowBoxRemindDialog",
                                                   "HideBoxRemindDialog",
                                                   "ShowTreasureDetailsPanel",
                                                   "HideMoneyBoxDialog",
                                                   "ClickUpgradeTabsForPosition(2)",
                                                   "ClickBookTab(1)"};
    for (const std::string& operation : uiOperations) {
        bool found = false;
        // The lambda is held in a std::function so that it can call itself on the children. The
        // walk does not stop at the first match, because several buttons may share an operation
        // and each of them needs a handler.
        std::function<void(const Node&)> walk = [&](const Node& node) {
            if (const auto* button = node.GetComponent<engine::Button>()) {
                if (button->Operation() == operation) {
                    found = true;
                    EXPECT_TRUE(button->HasHandler()) << operation;
                }
            }
            for (const auto& child : node.Children()) walk(*child);
        };
        walk(scene.Root());
        // Without this check an operation that no button carries would pass, since the handler
        // check above would never run for it.
        EXPECT_TRUE(found) << "no button bound to " << operation;
    }
}

// --- the four ways, each shown then hidden, checked when its tweens have run ----------------

using UiCall = void (*)(core::Game&);

// One row of the table. The calls take the game and not the UiManager, because the challenge
// dialog is reached through another manager; they are plain function pointers, so the lambdas in
// the rows cannot capture anything.
struct WayCase {
    const char* label;
    UiCall show;
    UiCall hide;
    const char* panel;   // the node that is activated and deactivated
    const char* scaled;  // the node whose scale goes from 0 to shownScale
    // Not 1 for every dialog: the challenge content comes to rest at 1.2.
    float shownScale;
    float shownAlpha;  // the panel's own image alpha when shown; < 0: not checked
    // False for a dialog that is hidden by its zero scale alone and stays active, as the upgrade
    // dialog does.
    bool deactivatedOnHide;
};

class UiWayTest : public UiManagerTest, public ::testing::WithParamInterface<WayCase> {};

TEST_P(UiWayTest, ShowsThenHidesItsPanelAndEndsInTheRightState) {
    const WayCase& way = GetParam();
    Wake();
    Node* panel = scene.Find(way.panel);
    Node* scaled = scene.Find(way.scaled);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(scaled, nullptr);
    // A panel counts as hidden if it is inactive or its scaled node is at 0. Either is enough, so
    // an active panel laid out at scale 0 passes, and so does an inactive one at scale 1.
    ASSERT_FALSE(scaled->LocalScale().x > 0.0f && panel->IsActiveInHierarchy()) << "laid out shown";

    way.show(*game);
    // 0.6 s has to outlast the slowest way in the table, because the checks after it expect final
    // values and not values close to them.
    Run(0.6f);
    EXPECT_TRUE(panel->IsActiveInHierarchy());
    EXPECT_FLOAT_EQ(scaled->LocalScale().x, way.shownScale);
    if (way.shownAlpha >= 0.0f) {
        EXPECT_NEAR(ImageAlpha(*panel), way.shownAlpha, 1e-4f);
    }

    way.hide(*game);
    Run(0.6f);
    EXPECT_FLOAT_EQ(scaled->LocalScale().x, 0.0f);
    // The flag is inverted here: for the upgrade dialog deactivatedOnHide is false, so the panel
    // must still be active, while the settings panel must not be.
    EXPECT_EQ(panel->IsActiveSelf(), !way.deactivatedOnHide);
    if (way.shownAlpha >= 0.0f) {
        EXPECT_NEAR(ImageAlpha(*panel), 0.0f, 1e-4f);
    }
}

// The labels become test names, so they must be unique and hold only letters, digits and
// underscores. The letter in front groups the rows by way.
INSTANTIATE_TEST_SUITE_P(
    Ways, UiWayTest,
    ::testing::Values(
        WayCase{"A_settingsFadeAndScale",
                [](core::Game& game) { game.Get<UiManager>().ShowSettingPanel(); },
                [](core::Game& game) { game.Get<UiManager>().HideSettingPanel(); }, "settingPanel",
                "settingPanel/content", 1.0f, 0.5f, true},
        WayCase{"A_upgradeDialogHidesByScaleAlone",
                [](core::Game& game) { game.Get<UiManager>().ShowUpgradeDialog(); },
                [](core::Game& game) { game.Get<UiManager>().HideUpgradeDialog(); },
                "upgradeDialog", "upgradeDialog", 1.0f, -1.0f, false},
        WayCase{
            "A_challengeGrowsPastOne",
            [](core::Game& game) { game.Get<fishing::ChallengeScreens>().ShowChallengeDialog(); },
            [](core::Game& game) {
                game.Get<fishing::ChallengeScreens>().HideChallengeDialog(false);
            },
            "challengePanel", "challengePanel/content", 1.2f, -1.0f, true},
        WayCase{"B_moneyBox", [](core::Game& game) { game.Get<UiManager>().ShowMoneyBoxDialog(); },
                [](core::Game& game) { game.Get<UiManager>().HideMoneyBoxDialog(false); },
                "moneyBoxPanel", "moneyBoxPanel/content", 1.0f, -1.0f, true},
        WayCase{"C_dailyTasks",
                [](core::Game& game) { game.Get<UiManager>().ShowDailyTaskDialog(); },
                [](core::Game& game) { game.Get<UiManager>().HideDailyTaskDialog(); },
                "dailyTaskPanel", "dailyTaskPanel/content", 1.0f, 0.3f, true},
        WayCase{"D_treasureDetails",
                [](core::Game& game) { game.Get<UiManager>().ShowTreasureDetailsPanel(); },
                [](core::Game& game) { game.Get<UiManager>().HideTreasureDetailsPanel(); },
                "treasureDetailsPanel", "treasureDetailsPanel/content", 1.0f, 0.6f, true}),
    [](const ::testing::TestParamInfo<WayCase>& param) { return std::string(param.param.label); });

// The features fill their panels through the callbacks they give; a game without them (a slot
// left empty) still shows and hides every such panel, as laid out.
TEST_F(UiManagerTest, PanelsAFeatureFillsShowWithItsCallbacksLeftEmpty) {
    UiManager& ui = Wake();
    // The callbacks are emptied after Wake, so anything filled in while the game was made or woken
    // is gone too.
    ui.Callbacks() = {};
    // Calling an empty std::function throws std::bad_function_call, so a panel that uses its slot
    // without looking first fails here.
    ASSERT_NO_THROW({
        ui.ShowSignInDialog();
        ui.ShowDailyTaskDialog();
        ui.ShowTreasureHuntPanel();
        ui.ShowTreasureDetailsPanel();
        ui.ShowVipPanel();
        ui.ShowVipDetailsDialog(0);
        ui.ShowVipSkillDetails(0, 0);
        ui.ShowIllustratedBookDialog();
        ui.ClickBookTab(1);
        ui.ShowMoneyBoxDialog();
        Run(0.6f);
    });
    // These six must also be visible at the end. For the book and the VIP details it is enough
    // that opening them did not throw.
    for (const engine::NodeHandle* panel :
         {&ui.signInPanel, &ui.dailyTaskPanel, &ui.treasureHuntPanel, &ui.treasureDetailsPanel,
          &ui.vipPanel, &ui.moneyBoxPanel}) {
        EXPECT_TRUE((*panel)->IsActiveInHierarchy()) << (*panel)->Name();
    }
    // The money box is closed with true here, the opposite of the argument in the table of ways,
    // and with no item ever put into it.
    ASSERT_NO_THROW({
        ui.HideMoneyBoxDialog(true);
        ui.ShowSeaAreaDialog(false);
        ui.HideSeaAreaDialog(true);
        Run(0.6f);
    });
    EXPECT_FALSE(ui.moneyBoxPanel->IsActiveSelf());
}

TEST_F(UiManagerTest, TreasureDetailsRiseOverTheHuntPanelInPlaceOfItsDim) {
    UiManager& ui = Wake();
    Node& panel = *ui.treasureDetailsPanel;
    Node& content = *panel.Find("content");
    Node& box = *content.Find("body/boxIcon");
    const auto alpha = [](const Node& node) { return node.GetComponent<engine::Image>()->color.a; };
    const float huntDim = alpha(*ui.treasureHuntPanel);
    // The dim must be there to begin with, or the checks that it disappears and returns would
    // prove nothing.
    ASSERT_GT(huntDim, 0.0f);

    ui.ShowTreasureDetailsPanel();
    // Read before any frame has run: the hunt panel's dim goes at once and does not fade while the
    // new one comes in.
    EXPECT_EQ(alpha(*ui.treasureHuntPanel), 0.0f) << "one dim at a time";
    Run(0.1f);
    // Scale and rise run together: after 0.1 s the content is at half size and 100 units below its
    // rest, which fits 0.2 s of even motion from -200. The two tolerances match, since 12 of 200
    // units is the same share as 0.06 of the scale.
    EXPECT_NEAR(content.LocalScale().x, 0.5f, 0.06f) << "half grown, evenly";
    EXPECT_NEAR(content.AnchoredPosition().y, -100.0f, 12.0f) << "rising from below";
    Run(0.2f);
    EXPECT_FLOAT_EQ(content.LocalScale().x, 1.0f);
    EXPECT_EQ(content.AnchoredPosition(), (engine::Vec2{0.0f, 0.0f}));
    EXPECT_EQ(box.AnchoredPosition(), (engine::Vec2{0.0f, -20.0f}));
    EXPECT_NEAR(alpha(panel), 0.6f, 1e-4f);

    ui.HideTreasureDetailsPanel();
    Run(0.3f);
    EXPECT_FALSE(panel.IsActiveSelf());
    EXPECT_FLOAT_EQ(content.LocalScale().x, 0.0f);
    EXPECT_FLOAT_EQ(alpha(*ui.treasureHuntPanel), huntDim);
}

TEST_F(UiManagerTest, AReusableTweenPlaysTwiceWithoutMakingNewTweens) {
    UiManager& ui = Wake();
    Node& content = *scene.Find("boxRemindPanel/content");
    // Counted after Wake, so tweens the manager already keeps in the runner are included. A
    // showing that added a tween and left it there would raise the count by the end.
    const std::size_t tweensAtWake = tweens.ActiveCount();
    // The second round is the one that shows a tween can be played again after it has run forwards
    // and backwards once.
    for (int round = 0; round < 2; ++round) {
        ui.ShowBoxRemindDialog();
        Run(0.5f);
        EXPECT_FLOAT_EQ(content.LocalScale().x, 1.0f) << "round " << round;
        ui.HideBoxRemindDialog();
        Run(0.5f);
        EXPECT_FLOAT_EQ(content.LocalScale().x, 0.0f) << "round " << round;
        EXPECT_FALSE(scene.Find("boxRemindPanel")->IsActiveSelf());
    }
    EXPECT_EQ(tweens.ActiveCount(), tweensAtWake);
}

TEST_F(UiManagerTest, HidingTheMenusTwiceStaysHiddenAndShowingReturnsToTheLaidOutPlaces) {
    UiManager& ui = Wake();
    Node& bottom = *ui.uiBottom;
    Node& left = *ui.uiLeft;
    Node& right = *ui.uiRight;
    const engine::Vec2 bottomAt = bottom.AnchoredPosition();
    const engine::Vec2 leftAt = left.AnchoredPosition();
    const engine::Vec2 rightAt = right.AnchoredPosition();
    ui.HideAllHomeMenu();
    Run(0.4f);
    // The second hide starts from menus that are already away. A hide that moved them by a
    // distance, and not to a fixed place, would carry them past -250, -300 and 150.
    ui.HideAllHomeMenu();
    Run(0.4f);
    EXPECT_FLOAT_EQ(bottom.AnchoredPosition().y, -250.0f);
    EXPECT_FLOAT_EQ(left.AnchoredPosition().x, -300.0f);
    EXPECT_FLOAT_EQ(right.AnchoredPosition().x, 150.0f);
    // The places recorded before the first hide are the measure. Had the second hide stored the
    // hidden places as home, the menus would stay off their laid-out spots here.
    ui.ShowAllHomeMenu(false);
    Run(0.4f);
    EXPECT_FLOAT_EQ(bottom.AnchoredPosition().y, bottomAt.y);
    EXPECT_FLOAT_EQ(left.AnchoredPosition().x, leftAt.x);
    EXPECT_FLOAT_EQ(right.AnchoredPosition().x, rightAt.x);
}

TEST_F(UiManagerTest, OnlyTheShopsClosingBringsTheVipButtonBackToTheLeftMenu) {
    UiManager& ui = Wake();
    ui.SetVipBtnParent();
    ui.ShowAllHomeMenu(false);
    Run(0.5f);
    // Showing the home menus must leave the button in the VIP content; the later check finds it in
    // the left menu only after the shop has closed.
    EXPECT_EQ(ui.vip->Parent(), ui.vipContent.Get());
    ui.ShowShopPanel();
    Run(0.5f);
    EXPECT_FLOAT_EQ(ui.shopDialog->LocalPosition().x, 0.0f);
    EXPECT_EQ(ui.ActivePanels(), std::vector<std::string>{"shopDialog"});
    ui.HideShopPanel();
    Run(0.5f);
    EXPECT_EQ(ui.vip->Parent(), ui.uiLeft.Get());
    EXPECT_TRUE(ui.ActivePanels().empty());
}

TEST_F(UiManagerTest, AStandardDialogFirstShownStartsClearWhateverTheLayoutHeld) {
    UiManager& ui = Wake();
    Node& panel = *ui.signInPanel;
    // Puts the dialog into a state that looks almost shown, so the small values one frame later
    // can come only from the show resetting them.
    panel.GetComponent<engine::Image>()->color = engine::Color{1.0f, 1.0f, 1.0f, 0.9f};
    panel.Find("content")->SetLocalScale(1.0f);
    ui.ShowSignInDialog();
    Run(1.0f / 60.0f);
    EXPECT_LT(ImageAlpha(panel), 0.1f);
    EXPECT_LT(panel.Find("content")->LocalScale().x, 0.5f);
    Run(0.5f);
    ui.HideSignInDialog();
    // At 0.15 s the hide is still playing and the panel has to remain active; deactivating it at
    // the start would cut the animation off.
    Run(0.15f);
    EXPECT_TRUE(panel.IsActiveSelf()) << "deactivated before the backwards play ended";
    Run(0.3f);
    EXPECT_FALSE(panel.IsActiveSelf());
}

TEST_F(UiManagerTest, RefreshMoneyShowsTheMoneyTextOfTheAmount) {
    UiManager& ui = Wake();
    ui.RefreshMoney(core::Money(0));
    EXPECT_EQ(Text(*ui.moneyText), "$0");
    // 3 followed by 40 zeros is far beyond a 64-bit integer. The expected text comes from GoldNum,
    // so this checks that the label gets that text, not how the text is formed.
    const core::Money big = core::Money::Pow10(40) * 3;
    ui.RefreshMoney(big);
    EXPECT_EQ(Text(*ui.moneyText), "$" + core::GoldNum(big).GoldCountText());
    ui.RefreshDiamond(1234);
    EXPECT_EQ(Text(*ui.diamondText), "1234");
    ASSERT_NE(ui.GetPointProgressImage(), nullptr);
}

TEST_F(UiManagerTest, SelectingAnUpgradeTabShowsOnlyItsPage) {
    UiManager& ui = Wake();
    ui.ShowGoodsUpgradeDialog();
    EXPECT_EQ(ui.upgradeTabsIndex, 2);
    const Node& pages = *scene.Find("upgradeDialog/content/body/pages");
    EXPECT_FALSE(pages.Find("page0")->IsActiveSelf());
    EXPECT_TRUE(pages.Find("page2")->IsActiveSelf());
    // The index is clamped here: 7 becomes 2. The fish book's tabs differ and ignore an index they
    // do not have.
    ui.ClickUpgradeTabsForPosition(7);  // out of range: the last tab, not a crash
    EXPECT_EQ(ui.upgradeTabsIndex, 2);
    // Reads the sprite on a tab's face by its path, to show that the highlight follows the clamped
    // index. The tab must exist, since the lookup is dereferenced directly.
    const auto face = [this](int i) {
        return scene.Find("upgradeDialog/content/body/tabs/tab" + std::to_string(i) + "/face")
            ->GetComponent<engine::Image>()
            ->sprite;
    };
    EXPECT_EQ(face(0), "ui/tab");
    EXPECT_EQ(face(2), "ui/tab_active");
}

TEST_F(UiManagerTest, TheBookListGoesWithTheBookAndComesBackWithTheNextTab) {
    UiManager& ui = Wake();
    Node& list = *ui.illustratedBookContent;
    // Switched off beforehand, so the list can be active afterwards only because opening the book
    // turned it on.
    list.SetActive(false);
    ui.ShowIllustratedBookDialog();  // selects the ordinary tab, which fills the list
    EXPECT_TRUE(list.IsActiveSelf());
    ui.HideIllustratedBookDialog();
    Run(0.2f);
    EXPECT_TRUE(list.IsActiveSelf()) << "still shrinking";
    Run(0.3f);
    EXPECT_FALSE(list.IsActiveSelf());
    // An unknown tab changes nothing, so the list stays off. The valid tab that follows turns it
    // on again even though the book itself has been closed.
    ui.ClickBookTab(5);  // no such tab
    EXPECT_FALSE(list.IsActiveSelf());
    ui.ClickBookTab(1);
    EXPECT_TRUE(list.IsActiveSelf());
}

TEST_F(UiManagerTest, EachBookTabColoursEveryEntrysTitleMessageAndIconBackground) {
    UiManager& ui = Wake();
    Node& list = *ui.illustratedBookContent;
    // The rows are built by hand with the three child names that are checked below, so the test
    // needs no fish data.
    for (const char* name : {"row0", "row1"}) {
        Node& row = list.CreateChild(name);
        row.CreateChild("title").AddComponent<engine::Text>();
        row.CreateChild("message").AddComponent<engine::Text>();
        row.CreateChild("iconBg").AddComponent<engine::Image>();
    }
    const engine::Color ordinary{90.0f / 255.0f, 130.0f / 255.0f, 192.0f / 255.0f, 1.0f};
    const engine::Color legendary{150.0f / 255.0f, 46.0f / 255.0f, 73.0f / 255.0f, 1.0f};
    // The legendary tab goes first, so that the ordinary colour has to be painted back over it and
    // cannot just be left from the start.
    for (const auto& [tab, colour] : {std::pair{1, legendary}, std::pair{0, ordinary}}) {
        ui.ClickBookTab(tab);
        for (const auto& row : list.Children()) {
            EXPECT_EQ(row->Find("title")->GetComponent<engine::Text>()->color, colour) << tab;
            EXPECT_EQ(row->Find("message")->GetComponent<engine::Text>()->color, colour) << tab;
            EXPECT_EQ(row->Find("iconBg")->GetComponent<engine::Image>()->color, colour) << tab;
        }
    }
}

// A bag list with two items; the second one is lifted into the money-box dialog.
class BagDialogTest : public UiManagerTest {
  protected:
    // Wakes the manager, then fills the bag and notes where the second item lies in the world.
    // Taking the second one makes its return to index 1 tell its old place apart from the front of
    // the list.
    UiManager& WakeWithBag() {
        UiManager& ui = Wake();
        bag = scene.Find("uiRight/bagView/bagContent");
        for (const char* name : {"item0", "item1"}) {
            Node& row = bag->CreateChild(name);
            // The rows are bare nodes, so each gets a rect and a 120 by 120 size; without them
            // there would be no corners to compare with the icon spot.
            row.EnsureRect();
            row.SetSizeDelta({120.0f, 120.0f});
        }
        item = bag->Child(1)->Handle();
        itemStart = item->Position();
        return ui;
    }
    Node* bag = nullptr;
    // A handle and not a pointer, because a taken reward is destroyed and the test then asks
    // whether it is still alive.
    engine::NodeHandle item;
    engine::Vec2 itemStart;
};

// The node's rect in world units: its lower-left and upper-right corners.
std::pair<engine::Vec2, engine::Vec2> WorldCorners(const Node& node) {
    // Both corners go through the node's transform, so its own scale and its parents' are
    // included: at scale 1.5 a 120-unit item spans 180 units of its parent. Two corners describe
    // the rect only while the node is not rotated.
    const engine::Rect rect = node.LocalRect();
    return {node.LocalToWorld({rect.x, rect.y}),
            node.LocalToWorld({rect.x + rect.width, rect.y + rect.height})};
}

TEST_F(BagDialogTest, TheItemLandsInTheMiddleOfEveryDialogsIconSpotBelowItsTitleBar) {
    UiManager& ui = WakeWithBag();
    // Pointers to members let one loop pair each panel with the scale sequence that belongs to it.
    const struct {
        engine::NodeHandle UiManager::*panel;
        engine::Sequence UiManager::*tweener;
    } dialogs[] = {
        {&UiManager::moneyBoxPanel, &UiManager::moneyBoxScaleTweener},
        {&UiManager::diamondBoxPanel, &UiManager::diamondBoxScaleTweener},
        {&UiManager::goodBoxPanel, &UiManager::goodBoxScaleTweener},
        {&UiManager::fishBookPanel, &UiManager::fishBookScaleTweener},
        {&UiManager::taskPanel, &UiManager::taskScaleTweener},
        {&UiManager::shopTurntableIncomePanel, &UiManager::shopTurntableIncomeScaleTweener},
        {&UiManager::adsGainPanel, &UiManager::adsGainScaleTweener},
    };
    // The same item passes through all seven dialogs, so each round must return it completely or
    // the next one starts from a wrong place.
    for (const auto& dialog : dialogs) {
        Node& panel = *(ui.*dialog.panel);
        SCOPED_TRACE(panel.Name());
        ui.InitBoxDialog(panel, item, ui.*dialog.tweener);
        Run(0.4f);
        const Node& spot = *panel.Find("content/body/iconBg");
        const auto [spotLow, spotHigh] = WorldCorners(spot);
        const auto [itemLow, itemHigh] = WorldCorners(*item);
        // The item becomes a sibling of the panel and not its child, so the dialog's growing and
        // shrinking does not scale it.
        EXPECT_EQ(item->Parent(), panel.Parent()) << "drawn above the dialog";
        EXPECT_FLOAT_EQ(item->LocalScale().x, 1.5f);
        EXPECT_NEAR(item->Position().x, (spotLow.x + spotHigh.x) / 2.0f, 0.5f);
        EXPECT_NEAR(item->Position().y, (spotLow.y + spotHigh.y) / 2.0f, 0.5f);
        EXPECT_GE(itemLow.y, spotLow.y) << "inside the spot";
        EXPECT_LE(itemHigh.y, spotHigh.y) << "inside the spot";
        const auto [headerLow, headerHigh] = WorldCorners(*panel.Find("content/header"));
        EXPECT_LT(itemHigh.y, headerLow.y) << "clear of the title bar";

        // False means the reward was not taken: the item flies back to the bag at its old index,
        // place and size.
        ui.ClearBoxDialog(panel, false, ui.*dialog.tweener);
        Run(0.5f);
        EXPECT_EQ(item->Parent(), bag);
        EXPECT_EQ(item->SiblingIndex(), 1);
        EXPECT_NEAR(item->Position().x, itemStart.x, 0.5f);
        EXPECT_NEAR(item->Position().y, itemStart.y, 0.5f);
        EXPECT_FLOAT_EQ(item->LocalScale().x, 1.0f);
        EXPECT_FALSE(panel.IsActiveSelf());
    }
}

TEST_F(BagDialogTest, ATakenRewardShrinksAwayAndIsDestroyed) {
    UiManager& ui = WakeWithBag();
    Node& panel = *ui.diamondBoxPanel;
    ui.InitBoxDialog(panel, item, ui.diamondBoxScaleTweener);
    Run(0.4f);
    // True means the reward was taken: the item is destroyed instead of returned, which leaves one
    // row in the bag.
    ui.ClearBoxDialog(panel, true, ui.diamondBoxScaleTweener);
    Run(0.5f);
    EXPECT_FALSE(item.IsAlive());
    EXPECT_EQ(bag->ChildCount(), 1u);
    EXPECT_FALSE(panel.IsActiveSelf());
}

TEST_F(UiManagerTest, TheFlyingBookCountsTheNewStarsAndReturnsToRest) {
    UiManager& ui = Wake();
    Node& book = *ui.flyBook;
    const engine::Vec2 rest = book.AnchoredPosition();
    // The flight is looked at three times: at 0.5 s the old count still shows, at 1.2 s the new
    // one does, and at 2.2 s the book is back at rest and inactive.
    ui.ShowFlyBook(3, 5);
    Run(0.5f);
    EXPECT_EQ(Text(*book.Find("starText")), "3");
    EXPECT_GT(book.AnchoredPosition().x, 0.0f) << "on screen";
    Run(0.7f);
    EXPECT_EQ(Text(*book.Find("starText")), "5");
    Run(1.0f);
    EXPECT_EQ(book.AnchoredPosition(), rest);
    EXPECT_FLOAT_EQ(book.Find("mask")->LocalScale().x, 1.3f);
    EXPECT_FALSE(book.IsActiveSelf());
}

TEST_F(UiManagerTest, ASecondNewFishDuringAFlightFliesItsBookToTheEnd) {
    UiManager& ui = Wake();
    Node& book = *ui.flyBook;
    const engine::Vec2 rest = book.AnchoredPosition();
    ui.ShowFlyBook(3, 5);
    Run(1.2f);
    // The second call comes 1.2 s into the first flight. The next look is at 2.1 s from the start
    // but only 0.9 s into the new flight, so an ending left over from the first would hide the
    // book too early; the new count shows at 1.2 s of the second flight.
    ui.ShowFlyBook(5, 6);
    EXPECT_EQ(Text(*book.Find("starText")), "5");
    Run(0.9f);  // the first flight would have ended here
    EXPECT_TRUE(book.IsActiveSelf());
    EXPECT_GT(book.AnchoredPosition().x, 0.0f) << "still on screen";
    EXPECT_FLOAT_EQ(book.Find("mask")->LocalScale().x, 1.3f) << "its ring waits at rest";
    Run(0.3f);
    EXPECT_EQ(Text(*book.Find("starText")), "6");
    Run(1.0f);
    EXPECT_EQ(book.AnchoredPosition(), rest);
    EXPECT_FALSE(book.IsActiveSelf());
}

TEST_F(UiManagerTest, TheBoatTabSqueezesItsSkillRowsButNotTheBoatRowAndEndsAtRest) {
    UiManager& ui = Wake();
    Node& list = *ui.shipsContent;
    for (const char* name : {"skill0", "skill1", "boatRow"}) list.CreateChild(name).EnsureRect();
    ui.ClickUpgradeTabsForPosition(0);
    // 0.09 s falls in the middle of the squeeze, when a skill row is below full size. Later all
    // rows are back at 1, so a longer run would miss it.
    Run(0.09f);
    EXPECT_LT(list.Child(0)->LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(list.Child(2)->LocalScale().x, 1.0f);
    Run(0.5f);
    for (const auto& row : list.Children()) {
        EXPECT_FLOAT_EQ(row->LocalScale().x, 1.0f) << row->Name();
        EXPECT_FLOAT_EQ(row->LocalScale().y, 1.0f) << row->Name();
    }
}

TEST_F(UiManagerTest, ATapOnTheUnlockCardDuringItsRevealDoesNothing) {
    UiManager& ui = Wake();
    Node& panel = *ui.unlockMemberPanel;
    Node& card = *panel.Find("card");
    ui.ShowUnlockMemberPanel();
    Run(1.0f);
    // The tap comes at 1.0 s, before the reveal has ended. The panel is still active 0.5 s later,
    // longer than the 0.4 s in which the accepted tap further down closes it.
    ui.HideUnlockMemberPanel();
    Run(0.5f);
    EXPECT_TRUE(panel.IsActiveSelf());
    Run(1.0f);  // the reveal ends at 2.35 s
    EXPECT_FLOAT_EQ(card.AnchoredPosition().y, -700.0f);
    // -720 degrees is two full turns, so the card ends upright although its stored rotation is not
    // 0.
    EXPECT_NEAR(card.LocalRotation(), -720.0f, 1e-3f);
    EXPECT_FLOAT_EQ(card.Find("content/skillBg")->LocalScale().x, 1.0f);
    ui.HideUnlockMemberPanel();
    Run(0.4f);
    EXPECT_FALSE(panel.IsActiveSelf());

    // A second unlock starts again from the laid-out card.
    ui.ShowUnlockMemberPanel();
    Run(1.0f / 60.0f);
    // The first reveal left the card at -700 with its parts grown. One frame into the second, the
    // card is above 0 again and the icon is at scale 0, so the show must reset them itself.
    EXPECT_GT(card.AnchoredPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(card.Find("content/icon")->LocalScale().x, 0.0f);
}

TEST_F(UiManagerTest, ADamagedLayoutLeavesAnEmptyScreenThatStillRuns) {
    const std::filesystem::path dir = testsupport::TestFolder("deepreel_ui_damaged_layout");
    std::filesystem::create_directories(dir / "layout");
    // The text stops inside the children array, so it cannot be parsed. The stream is a temporary
    // that closes at the end of the statement, so the file is complete on disk before Wake reads
    // it.
    std::ofstream(dir / "layout" / "main.json") << "{\"name\": \"mainScreen\", \"children\": [";
    core::Services().contentDir = dir.string();
    UiManager& ui = Wake();
    EXPECT_EQ(scene.Find("uiTop"), nullptr);
    // With no nodes in the scene, each of these calls has to cope with a panel or label that was
    // never found, and the shop must not be listed as active afterwards.
    ui.ShowShopPanel();
    ui.HideSettingPanel();
    ui.ShowSignInDialog();
    ui.RefreshMoney(core::Money(5));
    Run(0.5f);
    EXPECT_TRUE(ui.ActivePanels().empty());
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace ui
