// The boost's operations for scripts ("BagManager.CheckAdsGain", ...). Like the bag's others,
// each reaches the running BagManager, never a captured one.
#include "core/Game.h"
#include "core/LiveInstance.h"
#include "core/base/BaseUtils.h"
#include "core/data/GameEnums.h"
#include "engine/script/OperationRegistry.h"
#include "rewards/BagManager.h"

namespace rewards {

namespace {

constexpr auto Live = core::LiveInstance<BagManager>;

}  // namespace

void BagManager::RegisterAdsGainOperations() {
    engine::script::OperationRegistry* registry = game_.Context().operations;
    if (!registry) return;
    registry->Add("BagManager.AdsGainCountdown",
                  [](float frameSeconds) { Live().AdsGainCountdown(frameSeconds); });
    registry->Add("BagManager.CheckAdsGain", [] { Live().CheckAdsGain(); });
    registry->Add("BagManager.InitAdsGainData",
                  [](int position) { Live().InitAdsGainData(position); });
    registry->Add("BagManager.AdsGainNoThank",
                  [](int position) { Live().AdsGainNoThank(position); });
    registry->Add("BagManager.LookAdsGain", [](int position) { Live().LookAdsGain(position); });
    registry->Add("BagManager.LookAdsGainCallback", [] { Live().LookAdsGainCallback(); });
    registry->Add("BagManager.AdsGainPosition",
                  [] { return Live().PositionOf(Live().adsGainItem); });
    if (!registry->Has("BaseUtils.GetGainTypeMessage")) {
        registry->Add("BaseUtils.GetGainTypeMessage", [](int type) {
            return core::BaseUtils::GetGainTypeMessage(static_cast<core::GainType>(type));
        });
    }
}

}  // namespace rewards
