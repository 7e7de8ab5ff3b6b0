// The boost's operations for scripts ("BagManager.CheckAdsGain", ...). Like the bag's others,
// they belong to the scene and act on this BagManager.
#include "core/Game.h"
#include "core/base/BaseUtils.h"
#include "core/data/GameEnums.h"
#include "engine/script/OperationRegistry.h"
#include "rewards/BagManager.h"

namespace rewards {

namespace {}  // namespace

// Each handler captures this BagManager, so a script call runs the same method, with the same
// guards, as the bag's own code.
void BagManager::RegisterAdsGainOperations() {
    engine::script::ScopedOperations& ops = game_.Operations();
    ops.Add("BagManager.AdsGainCountdown",
            [this](float frameSeconds) { AdsGainCountdown(frameSeconds); });
    ops.Add("BagManager.CheckAdsGain", [this] { CheckAdsGain(); });
    ops.Add("BagManager.InitAdsGainData", [this](int position) { InitAdsGainData(position); });
    ops.Add("BagManager.AdsGainNoThank", [this](int position) { AdsGainNoThank(position); });
    ops.Add("BagManager.LookAdsGain", [this](int position) { LookAdsGain(position); });
    ops.Add("BagManager.LookAdsGainCallback", [this] { LookAdsGainCallback(); });
    // Gives the current place of the remembered boost item, worked out from its id at each call
    // because places shift when other items leave.
    ops.Add("BagManager.AdsGainPosition", [this] { return PositionOf(adsGainItem); });
    // This text lookup needs no BagManager and may already be registered under the same name, so
    // it is added only when absent.
    if (!ops.Has("BaseUtils.GetGainTypeMessage")) {
        ops.Add("BaseUtils.GetGainTypeMessage", [](int type) {
            return core::BaseUtils::GetGainTypeMessage(static_cast<core::GainType>(type));
        });
    }
}

}  // namespace rewards
