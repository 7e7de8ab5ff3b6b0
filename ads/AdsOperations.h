// Script access to the ads ("AdsManager.ShowRewardedAd", "AdsManager.IsLoaded",
// "AdsManager.CloseAdvertisement", ...) and to the VIP experience
// ("VipExperience.AddVipExperienceValue") and the offline dialog
// ("OfflineRevenue.ShowOfflineRevenueDialog"). Every operation finds the session's
// AdsManager through instance at each call.
#pragma once

#include <nlohmann/json.hpp>

namespace engine::script {
class OperationRegistry;
}

namespace ads {

class AdsManager;

void RegisterAdsOperations(engine::script::OperationRegistry& operations);

// The "ads" part of a dump: ready state, purpose, the adapter in use, what shows.
nlohmann::json AdsDump(const AdsManager& ads);

}  // namespace ads
