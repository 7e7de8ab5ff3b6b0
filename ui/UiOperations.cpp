// UiManager's bindings to the outside: the screen's buttons, the script operations
// ("UiManager.ShowShopPanel", ...) and the "ui" part of the scenario dump.
#include <functional>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/money/MoneyScriptValue.h"
#include "engine/scene/Button.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "engine/scene/Visibility.h"
#include "engine/script/OperationRegistry.h"
#include "ui/UiManager.h"

namespace ui {
namespace {

using Handler = void (*)(UiManager&);

// The operations that take no argument, by name: each is a button's operation and a script
// operation. Buttons whose operation takes an argument carry it in their name
// ("ClickUpgradeTabsForPosition(1)") and are bound in ButtonHandler.
const std::vector<std::pair<const char*, Handler>>& PlainOperations() {
    // Built once, on the first call, and read by both ButtonHandler and RegisterOperations, so a
    // row added here serves the screen's buttons and the scripts together. The names are compared
    // as exact strings with what the layout and the scripts say, so renaming a method must leave
    // its string alone. HideVipDetailsDialog and HideVipSkillDetails do take arguments; their rows
    // fill them with zeros and false so that they can be called like the rest.
    static const std::vector<std::pair<const char*, Handler>> operations = {
        {"HideAllHomeMenu", [](UiManager& ui) { ui.HideAllHomeMenu(); }},
        {"SetVipBtnParent", [](UiManager& ui) { ui.SetVipBtnParent(); }},
        {"ShowShopPanel", [](UiManager& ui) { ui.ShowShopPanel(); }},
        {"HideShopPanel", [](UiManager& ui) { ui.HideShopPanel(); }},
        {"ShowUpgradeDialog", [](UiManager& ui) { ui.ShowUpgradeDialog(); }},
        {"ShowMemberUpgradeDialog", [](UiManager& ui) { ui.ShowMemberUpgradeDialog(); }},
        {"ShowGoodsUpgradeDialog", [](UiManager& ui) { ui.ShowGoodsUpgradeDialog(); }},
        {"HideUpgradeDialog", [](UiManager& ui) { ui.HideUpgradeDialog(); }},
        {"SeaAreaBottom", [](UiManager& ui) { ui.SeaAreaBottom(); }},
        {"UpgradeListShake", [](UiManager& ui) { ui.UpgradeListShake(); }},
        {"SetBoatUpgradeTrembling", [](UiManager& ui) { ui.SetBoatUpgradeTrembling(); }},
        {"RefreshAllAdsBtn", [](UiManager& ui) { ui.RefreshAllAdsBtn(); }},
        {"RefreshUpgradeDataLanguageText",
         [](UiManager& ui) { ui.RefreshUpgradeDataLanguageText(); }},
        {"ShowIllustratedBookDialog", [](UiManager& ui) { ui.ShowIllustratedBookDialog(); }},
        {"HideIllustratedBookDialog", [](UiManager& ui) { ui.HideIllustratedBookDialog(); }},
        {"ShowSettingPanel", [](UiManager& ui) { ui.ShowSettingPanel(); }},
        {"HideSettingPanel", [](UiManager& ui) { ui.HideSettingPanel(); }},
        {"ShowBoxRemindDialog", [](UiManager& ui) { ui.ShowBoxRemindDialog(); }},
        {"HideBoxRemindDialog", [](UiManager& ui) { ui.HideBoxRemindDialog(); }},
        {"ShowNoMemberMessageDialog", [](UiManager& ui) { ui.ShowNoMemberMessageDialog(); }},
        {"HideNoMemberMessageDialog", [](UiManager& ui) { ui.HideNoMemberMessageDialog(); }},
        {"ShowTreasureHuntPanel", [](UiManager& ui) { ui.ShowTreasureHuntPanel(); }},
        {"HideTreasureHuntPanel", [](UiManager& ui) { ui.HideTreasureHuntPanel(); }},
        {"HideOfflineRevenueDialog", [](UiManager& ui) { ui.HideOfflineRevenueDialog(); }},
        {"ShowVipPanel", [](UiManager& ui) { ui.ShowVipPanel(); }},
        {"HideVipPanel", [](UiManager& ui) { ui.HideVipPanel(); }},
        {"ShowResetPanel", [](UiManager& ui) { ui.ShowResetPanel(); }},
        {"HideResetPanel", [](UiManager& ui) { ui.HideResetPanel(); }},
        {"ShowMemberMessageDialog", [](UiManager& ui) { ui.ShowMemberMessageDialog(); }},
        {"HideMemberMessageDialog", [](UiManager& ui) { ui.HideMemberMessageDialog(); }},
        {"HideGetNewMemberDialog", [](UiManager& ui) { ui.HideGetNewMemberDialog(); }},
        {"ShowUnlockMemberPanel", [](UiManager& ui) { ui.ShowUnlockMemberPanel(); }},
        {"HideUnlockMemberPanel", [](UiManager& ui) { ui.HideUnlockMemberPanel(); }},
        {"HideUpgradeGoodPanelForFull", [](UiManager& ui) { ui.HideUpgradeGoodPanelForFull(); }},
        {"PlayUpgradeGoodAnimation", [](UiManager& ui) { ui.PlayUpgradeGoodAnimation(); }},
        {"ShowUpgradeGoodPanel", [](UiManager& ui) { ui.ShowUpgradeGoodPanel(); }},
        {"HideUpgradeGoodPanel", [](UiManager& ui) { ui.HideUpgradeGoodPanel(); }},
        {"HideVipDetailsDialog", [](UiManager& ui) { ui.HideVipDetailsDialog(0, false); }},
        {"HideVipSkillDetails", [](UiManager& ui) { ui.HideVipSkillDetails(0, 0, false); }},
        {"DismissVipDialog", [](UiManager& ui) { ui.DismissVipDialog(); }},
        {"DismissVipLevelDetailsDialog", [](UiManager& ui) { ui.DismissVipLevelDetailsDialog(); }},
        {"DismissVipSkillDetailsDialog", [](UiManager& ui) { ui.DismissVipSkillDetailsDialog(); }},
        {"ShowExperienceDismiss", [](UiManager& ui) { ui.ShowExperienceDismiss(); }},
        {"HideExperienceDismiss", [](UiManager& ui) { ui.HideExperienceDismiss(); }},
        {"ShowWhiteLight", [](UiManager& ui) { ui.ShowWhiteLight(); }},
        {"HideWhiteLight", [](UiManager& ui) { ui.HideWhiteLight(); }},
        {"ShowMoneyBoxDialog", [](UiManager& ui) { ui.ShowMoneyBoxDialog(); }},
        {"ShowDiamondBoxDialog", [](UiManager& ui) { ui.ShowDiamondBoxDialog(); }},
        {"ShowGoodBoxDialog", [](UiManager& ui) { ui.ShowGoodBoxDialog(); }},
        {"ShowGetNewFishDialog", [](UiManager& ui) { ui.ShowGetNewFishDialog(); }},
        {"ShowTaskDialog", [](UiManager& ui) { ui.ShowTaskDialog(); }},
        {"ShowShopTurntableIncomeDialog",
         [](UiManager& ui) { ui.ShowShopTurntableIncomeDialog(); }},
        {"ShowAdsGainPanel", [](UiManager& ui) { ui.ShowAdsGainPanel(); }},
        {"ShowSignInDialog", [](UiManager& ui) { ui.ShowSignInDialog(); }},
        {"HideSignInDialog", [](UiManager& ui) { ui.HideSignInDialog(); }},
        {"ShowDailyTaskDialog", [](UiManager& ui) { ui.ShowDailyTaskDialog(); }},
        {"HideDailyTaskDialog", [](UiManager& ui) { ui.HideDailyTaskDialog(); }},
        {"ShowTreasureDetailsPanel", [](UiManager& ui) { ui.ShowTreasureDetailsPanel(); }},
        {"HideTreasureDetailsPanel", [](UiManager& ui) { ui.HideTreasureDetailsPanel(); }},
    };
    return operations;
}

// The handler of a button's operation, or none when the operation belongs to another manager
// (that manager binds it).
std::function<void()> ButtonHandler(UiManager& ui, const std::string& operation) {
    // The tables are tried one after another and the first exact match wins. The returned function
    // holds `ui` by reference, so the manager has to live as long as the buttons can be pressed.
    for (const auto& [name, handler] : PlainOperations()) {
        // A structured binding cannot be captured directly in C++17; `handler = handler` copies
        // the function pointer into the lambda instead.
        if (operation == name) return [&ui, handler = handler] { handler(ui); };
    }
    // Closing buttons of operations that also take a flag: a button closes without the flag.
    static const std::vector<std::pair<const char*, void (UiManager::*)(bool)>> flagged = {
        {"ShowSeaAreaDialog", &UiManager::ShowSeaAreaDialog},
        {"HideSeaAreaDialog", &UiManager::HideSeaAreaDialog},
        {"HideMoneyBoxDialog", &UiManager::HideMoneyBoxDialog},
        {"HideDiamondBoxDialog", &UiManager::HideDiamondBoxDialog},
        {"HideGoodBoxDialog", &UiManager::HideGoodBoxDialog},
        {"HideGetNewFishDialog", &UiManager::HideGetNewFishDialog},
        {"HideTaskDialog", &UiManager::HideTaskDialog},
        {"HideShopTurntableIncomeDialog", &UiManager::HideShopTurntableIncomeDialog},
        {"HideAdsGainPanel", &UiManager::HideAdsGainPanel},
    };
    // The rows hold pointers to member functions, and the lambda calls the matching one on this
    // manager. The sea area's opening button goes the same way and passes false too.
    for (const auto& [name, method] : flagged) {
        if (operation == name) return [&ui, method = method] { (ui.*method)(false); };
    }
    // Positions 0, 1 and 2 are bound for both kinds of tab. The argument is part of the compared
    // text: at i = 1 the strings are "ClickUpgradeTabsForPosition(1)" and "ClickBookTab(1)", while
    // "ClickBookTab(3)" matches nothing and falls through. A further tab needs a higher bound
    // here.
    for (int i = 0; i < 3; ++i) {
        if (operation == "ClickUpgradeTabsForPosition(" + std::to_string(i) + ")") {
            // `i` is captured by value; a reference would point to a loop variable that is gone by
            // the time of the click.
            return [&ui, i] { ui.ClickUpgradeTabsForPosition(i); };
        }
        if (operation == "ClickBookTab(" + std::to_string(i) + ")") {
            return [&ui, i] { ui.ClickBookTab(i); };
        }
    }
    // The one-shot panels' own closing buttons, until their features bind them: pop out.
    static const std::vector<std::pair<const char*, engine::NodeHandle UiManager::*>> popOut = {
        {"HideOpenBoxPanel", &UiManager::openBoxPanel},
        {"HideChallengeVictoryPanel", &UiManager::challengeVictoryPanel},
        {"HideChallengeFailurePanel", &UiManager::challengeFailurePanel},
        {"HideBlindBoxPanel", &UiManager::blindBoxPanel},
        {"HideOpenDriftingBottlePanel", &UiManager::openDriftingBottlePanel},
    };
    // The rows name the handle member rather than a node, and the lambda reads that member at the
    // click. A panel assigned after the buttons were bound is still found, and an empty handle
    // makes the click do nothing.
    for (const auto& [name, field] : popOut) {
        if (operation == name) {
            return [&ui, field = field] {
                if (engine::Node* panel = (ui.*field).Get()) ui.PlayPanelPopOut(*panel);
            };
        }
    }
    // An empty std::function tests false, which is how BindBelow learns to leave the button
    // without a handler.
    return {};
}

// Walks the node and its descendants depth first without asking whether they are active, so
// buttons in dialogs that are still closed get their handlers too.
void BindBelow(UiManager& ui, engine::Node& node) {
    if (auto* button = node.GetComponent<engine::Button>()) {
        // A handler set earlier is kept: a button bound by someone else is not overwritten, and a
        // repeated walk fills in just the buttons that still lack one.
        if (!button->HasHandler()) {
            if (auto handler = ButtonHandler(ui, button->Operation())) {
                button->SetHandler(std::move(handler));
            }
        }
    }
    for (const auto& child : node.Children()) BindBelow(ui, *child);
}

// The path of `node` below the canvas root ("uiTop/money/moneyText").
std::string PathBelowRoot(const engine::Node& node) {
    std::string path = node.Name();
    // The loop stops at the node without a parent, which keeps the root's name out. For moneyText
    // the path grows from "moneyText" to "money/moneyText" to "uiTop/money/moneyText"; the next
    // step up is the root. A direct child of the root gives just its own name.
    for (const engine::Node* up = node.Parent(); up && up->Parent(); up = up->Parent()) {
        path = up->Name() + "/" + path;
    }
    return path;
}

// Whether the centre of the node's rect lies on the canvas (a dialog slid away is not seen).
bool IsOnCanvas(const engine::Node& node) {
    // The centre is taken in the node's own space and then carried to the canvas by its transform.
    // A local rect with x = -100, y = 0, width 200 and height 60 gives the point (0, 30). That one
    // point decides: a text partly over the edge still counts while its centre is inside.
    const engine::Rect local = node.LocalRect();
    const engine::Vec2 centre =
        node.LocalToWorld({local.x + local.width / 2.0f, local.y + local.height / 2.0f});
    return engine::Rect{0.0f, 0.0f, engine::kCanvasWidth, engine::kCanvasHeight}.Contains(centre);
}

void CollectTexts(const engine::Node& node, nlohmann::json& texts) {
    // Returning here drops the whole subtree, so an active child of a closed panel is not listed.
    if (!node.IsActiveSelf()) return;
    if (const auto* text = node.GetComponent<engine::Text>()) {
        // The path is the key, so among siblings with the same name the one visited last replaces
        // the others' text. A node that fails the test is still descended into, since its children
        // may lie elsewhere.
        if (engine::IsVisible(node) && IsOnCanvas(node)) texts[PathBelowRoot(node)] = text->text;
    }
    for (const auto& child : node.Children()) CollectTexts(*child, texts);
}

}  // namespace

// Covers the nodes that are in the tree at the time of the call. Nodes added later need another
// call, which leaves the buttons bound so far as they are.
void UiManager::BindButtons() {
    if (engine::Scene* scene = game_.Context().scene) BindBelow(*this, scene->Root());
}

// The registered lambdas hold `this`, so they may run only while this manager exists. Scripts pass
// flags and positions as real arguments, where a button has them fixed or written into its
// operation's text.
void UiManager::RegisterOperations() {
    const core::GameContext& context = game_.Context();
    engine::script::ScopedOperations& operations = game_.Operations();
    // The table's names get the manager's prefix: "HideVipPanel" is registered as
    // "UiManager.HideVipPanel".
    for (const auto& [name, handler] : PlainOperations()) {
        operations.Add(std::string("UiManager.") + name,
                       [this, handler = handler] { handler(*this); });
    }
    // The helper borrows `operations` by reference and is used only within this method. The inner
    // lambda, which stays behind in the registry, copies `this` and the method pointer and so does
    // not depend on the helper.
    const auto withFlag = [this, &operations](const char* name, void (UiManager::*method)(bool)) {
        operations.Add(std::string("UiManager.") + name,
                       [this, method](bool flag) { (this->*method)(flag); });
    };
    // This and the next operation are for scripts alone: ButtonHandler has no row for them.
    withFlag("ShowAllHomeMenu", &UiManager::ShowAllHomeMenu);
    withFlag("ShowGetNewMemberDialog", &UiManager::ShowGetNewMemberDialog);
    // From here to HideAdsGainPanel the names are the same nine as in ButtonHandler's flagged
    // table. There the flag is fixed to false; here the script chooses it. A method added to one
    // list usually belongs in the other.
    withFlag("ShowSeaAreaDialog", &UiManager::ShowSeaAreaDialog);
    withFlag("HideSeaAreaDialog", &UiManager::HideSeaAreaDialog);
    withFlag("HideMoneyBoxDialog", &UiManager::HideMoneyBoxDialog);
    withFlag("HideDiamondBoxDialog", &UiManager::HideDiamondBoxDialog);
    withFlag("HideGoodBoxDialog", &UiManager::HideGoodBoxDialog);
    withFlag("HideGetNewFishDialog", &UiManager::HideGetNewFishDialog);
    withFlag("HideTaskDialog", &UiManager::HideTaskDialog);
    withFlag("HideShopTurntableIncomeDialog", &UiManager::HideShopTurntableIncomeDialog);
    withFlag("HideAdsGainPanel", &UiManager::HideAdsGainPanel);
    // The position is passed on unchecked, whereas the buttons can only send 0 to 2.
    operations.Add("UiManager.ClickUpgradeTabsForPosition",
                   [this](int position) { ClickUpgradeTabsForPosition(position); });
    operations.Add("UiManager.ClickBookTab", [this](int position) { ClickBookTab(position); });
    operations.Add("UiManager.ShowOfflineRevenueDialog", [this](float leaveTime, float maxTime) {
        ShowOfflineRevenueDialog(leaveTime, maxTime);
    });
    operations.Add("UiManager.ShowVipDetailsDialog",
                   [this](int position) { ShowVipDetailsDialog(position); });
    operations.Add("UiManager.ShowVipSkillDetails", [this](int positionI, int positionJ) {
        ShowVipSkillDetails(positionI, positionJ);
    });
    operations.Add("UiManager.ShowFlyBook",
                   [this](int oldStar, int newStar) { ShowFlyBook(oldStar, newStar); });
    // A diamond reward as the game grants one: credited now, then shown flying in.
    operations.Add("UiManager.PlayGetDiamondAnimation", [this](int num) {
        // Looked up at each call rather than at registration, so the operation does not depend on
        // which manager is set up first. Without a GameManager neither the credit nor the
        // animation happens.
        core::GameManager* manager = game_.Find<core::GameManager>();
        if (!manager) return;
        // Crediting first keeps the balance independent of how the animation runs or whether it
        // finishes.
        manager->AddDiamond(num);
        PlayGetDiamondAnimation(num);
    });
    operations.Add("UiManager.RefreshMoney", [this](core::Money money) { RefreshMoney(money); });
    operations.Add("UiManager.RefreshDiamond", [this](int diamond) { RefreshDiamond(diamond); });
    // This getter and the ones below read the manager's state when the script asks, not a copy
    // taken at registration.
    operations.Add("UiManager.GetUpgradeTabsIndex", [this] { return upgradeTabsIndex; });
    operations.Add("UiManager.IsShowTimedChallengePanel",
                   [this] { return isShowTimedChallengePanel; });
    operations.Add("UiManager.IsShowGetNewMemberPanel", [this] { return isShowGetNewMemberPanel; });
    operations.Add("UiManager.IsShowAdsGainPanel", [this] { return isShowAdsGainPanel; });
    operations.Add("UiManager.IsShowShopTurntableIncomePanel",
                   [this] { return isShowShopTurntableIncomePanel; });
    operations.Add("UiManager.IsScreenFree", [this] { return IsScreenFree(); });
    operations.Add("UiManager.IsAutoShowWaiting",
                   [this](std::string name) { return AutoShows().IsWaiting(name); });
    // The dump hook is optional; without it the operations above are registered all the same.
    if (context.addDumpSection) {
        context.addDumpSection("ui", [] {
            nlohmann::json section = {{"activePanels", nlohmann::json::array()},
                                      {"texts", nlohmann::json::object()}};
            // The lambda captures nothing and goes through `instance` instead of `this`. When that
            // is null, the section still has its two keys, with an empty array and an empty
            // object, so a reader of the dump finds the same shape.
            if (!instance) return section;
            section["activePanels"] = instance->ActivePanels();
            if (const engine::Scene* scene = instance->game_.Context().scene) {
                // Starts from the root's children, in line with PathBelowRoot, whose keys leave
                // out the root.
                for (const auto& child : scene->Root().Children()) {
                    CollectTexts(*child, section["texts"]);
                }
            }
            return section;
        });
    }
}

}  // namespace ui
