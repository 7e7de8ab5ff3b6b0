/*
 * Hooks the reward managers up to UiManager by filling its callbacks with small lambdas, each of
 * which asks one manager to refresh its part of the screen. The managers are looked up once, when
 * ConnectPanels runs, and captured by reference, so they must already be added to the game and
 * must outlive the callbacks.
 */
#include "rewards/RewardPanels.h"

#include "core/Game.h"
#include "rewards/BagManager.h"
#include "rewards/DailyTasksManager.h"
#include "rewards/ShopManager.h"
#include "rewards/SignInManager.h"
#include "rewards/TreasureHuntManager.h"
#include "ui/UiManager.h"

namespace rewards {

void ConnectPanels(core::Game& game) {
    ui::UiManager::PanelCallbacks& callbacks = game.Get<ui::UiManager>().Callbacks();
    SignInManager& signIn = game.Get<SignInManager>();
    DailyTasksManager& dailyTasks = game.Get<DailyTasksManager>();
    TreasureHuntManager& hunt = game.Get<TreasureHuntManager>();
    BagManager& bag = game.Get<BagManager>();
    ShopManager& shop = game.Get<ShopManager>();
    callbacks.signIn = [&signIn] { signIn.InitSignInData(); };
    callbacks.dailyTasks = [&dailyTasks] { dailyTasks.InitTaskDialogData(); };
    callbacks.treasureHunt = [&hunt](engine::Node& panel) { hunt.InitTreasureHuntTextData(panel); };
    callbacks.treasureDetails = [&hunt](engine::Node& panel) {
        hunt.InitTreasureDetailsData(panel);
    };
    callbacks.bagItemReturned = [&bag] { bag.RefreshListPos(); };
    callbacks.adButtons.push_back([&shop] { shop.RefreshLookAdsBtn(); });
    // adButtons is a list and grows with push_back, while the slots above are assigned: a second
    // ConnectPanels call would replace those but run these refreshes twice.
    callbacks.adButtons.push_back([&bag] {
        bag.RefreshMoneyBoxDialogAdsStates();
        bag.RefreshDiamondsBoxAdsBtnStates(true);
    });
}

}  // namespace rewards
