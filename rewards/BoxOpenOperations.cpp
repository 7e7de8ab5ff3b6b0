// BoxManager's script operations ("BoxManager.OpenBox", ...) and a few questions for checks.
#include "core/Game.h"
#include "engine/script/OperationRegistry.h"
#include "rewards/BoxManager.h"

namespace rewards {
namespace {}  // namespace

// Operations that act on the open box capture this, so they may run only while this manager lives;
// the static rules need no instance.
void BoxManager::RegisterOperations() {
    engine::script::ScopedOperations& ops = game_.Operations();
    ops.Add("BoxManager.ShowOpenBoxPanel", [this](int boxLevel) { ShowOpenBoxPanel(boxLevel); });
    ops.Add("BoxManager.ShowOpenBoxPanelNoDiamond",
            [this](int boxLevel) { ShowOpenBoxPanelNoDiamond(boxLevel); });
    ops.Add("BoxManager.OpenBox", [this] { OpenBox(); });
    ops.Add("BoxManager.GetBoxLevel",
            [](int boxLevel) { return BoxManager::GetBoxLevel(boxLevel); });
    ops.Add("BoxManager.GetBoxRewardNum",
            [](int type) { return BoxManager::GetBoxRewardNum(type); });
    // Each call makes a fresh random draw, so neither this answer nor the epic one below tells
    // what the open box holds.
    ops.Add("BoxManager.GetBoxRewardSuperiorNum",
            [this](int type) { return GetBoxRewardSuperiorNum(type); });
    ops.Add("BoxManager.GetBoxRewardEpicNum",
            [this](int type) { return GetBoxRewardEpicNum(type); });
    // The lambda returns by value, so a script gets a copy of the indexes and cannot alter the
    // list that OpenBox reads.
    ops.Add("BoxManager.GetRewardGoodsIndex", [this] { return rewardGoodsIndex; });
    ops.Add("BoxManager.GetRewardNum", [this] { return rewardNum; });
    ops.Add("BoxManager.GetCount", [this] { return count; });
    ops.Add("BoxManager.IsOpen", [this] { return IsOpen(); });
}

}  // namespace rewards
