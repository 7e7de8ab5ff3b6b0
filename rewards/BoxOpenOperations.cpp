// BoxManager's script operations ("BoxManager.OpenBox", ...) and a few questions for checks.
#include "core/Game.h"
#include "core/LiveInstance.h"
#include "engine/script/OperationRegistry.h"
#include "rewards/BoxManager.h"

namespace rewards {
namespace {

constexpr auto Live = core::LiveInstance<BoxManager>;

}  // namespace

// Without a registry the manager works as usual, just without script access.
void BoxManager::RegisterOperations() {
    engine::script::OperationRegistry* registry = game_.Context().operations;
    if (!registry) return;
    registry->Add("BoxManager.ShowOpenBoxPanel",
                  [](int boxLevel) { Live().ShowOpenBoxPanel(boxLevel); });
    registry->Add("BoxManager.ShowOpenBoxPanelNoDiamond",
                  [](int boxLevel) { Live().ShowOpenBoxPanelNoDiamond(boxLevel); });
    registry->Add("BoxManager.OpenBox", [] { Live().OpenBox(); });
    // Static rules, so this one and GetBoxRewardNum need no live manager.
    registry->Add("BoxManager.GetBoxLevel",
                  [](int boxLevel) { return BoxManager::GetBoxLevel(boxLevel); });
    registry->Add("BoxManager.GetBoxRewardNum",
                  [](int type) { return BoxManager::GetBoxRewardNum(type); });
    // Makes a new random draw on each call; it doesn't report what the open box holds. The epic
    // query below behaves the same way.
    registry->Add("BoxManager.GetBoxRewardSuperiorNum",
                  [](int type) { return Live().GetBoxRewardSuperiorNum(type); });
    registry->Add("BoxManager.GetBoxRewardEpicNum",
                  [](int type) { return Live().GetBoxRewardEpicNum(type); });
    // Returns a copy, so a script can't change the drawn goods.
    registry->Add("BoxManager.GetRewardGoodsIndex", [] { return Live().rewardGoodsIndex; });
    registry->Add("BoxManager.GetRewardNum", [] { return Live().rewardNum; });
    // Goes back to 0 when the panel closes, while the reward number and indexes keep the last
    // box's values until another box opens.
    registry->Add("BoxManager.GetCount", [] { return Live().count; });
    registry->Add("BoxManager.IsOpen", [] { return Live().IsOpen(); });
}

}  // namespace rewards
