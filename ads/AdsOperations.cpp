/*
 * Exposes the ad manager and the offline revenue dialog to scripts as named operations, and
 * reports the ad state as JSON. The operations look up the running manager or game when they are
 * called, so they can be registered before either exists. A missing manager or game, or an
 * argument out of range, ends the call with an OperationError.
 */
#include "ads/AdsOperations.h"

#include "ads/AdButtons.h"
#include "ads/AdsManager.h"
#include "ads/desktop/DesktopAdNetwork.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/faces/OfflineRevenueFace.h"
#include "engine/script/OperationRegistry.h"

namespace ads {
namespace {

using engine::script::OperationError;

AdsManager& Live() {
    if (AdsManager::instance == nullptr) throw OperationError("no ads manager is running");
    return *AdsManager::instance;
}

core::Game& LiveGame() {
    if (core::GameManager::instance == nullptr) throw OperationError("no game is running");
    return core::GameManager::instance->GameObject();
}

// Checks the integer before the cast, so 12 is refused here and does not reach the manager as an
// unnamed purpose. The range in the message is plain text and has to follow kRewardAdTypeCount by
// hand.
RewardAdType Purpose(int value) {
    if (value < 0 || value >= kRewardAdTypeCount) {
        throw OperationError("expected a RewardAdType from 0 to 11, got " + std::to_string(value));
    }
    return static_cast<RewardAdType>(value);
}

}  // namespace

void RegisterAdsOperations(engine::script::OperationRegistry& ops) {
    ops.Add("AdsManager.ShowRewardedAd", [](int type) { Live().ShowRewardedAd(Purpose(type)); });
    ops.Add("AdsManager.ShowInterstitialAd",
            [](int type) { Live().ShowInterstitialAd(Purpose(type)); });
    ops.Add("AdsManager.ShowInterstitialOrGrant",
            [](int type) { Live().ShowInterstitialOrGrant(Purpose(type)); });
    ops.Add("AdsManager.InterstitialAdIsLoad", [] { return Live().InterstitialAdIsLoad(); });
    ops.Add("AdsManager.IsLoaded", [] { return Live().IsLoaded(); });
    ops.Add("AdsManager.IsFinish", [] { return Live().isFinish; });
    ops.Add("AdsManager.GetRewardAdType", [] { return static_cast<int>(Live().rewardAdType); });
    // The Handle operations let a script play the adapter's part. HandleShowResult followed by
    // HandleRewardedAdClosed pays the purpose last recorded, even if no ad was shown.
    ops.Add("AdsManager.HandleShowResult", [] { Live().HandleShowResult(); });
    ops.Add("AdsManager.HandleRewardedAdClosed", [] { Live().HandleRewardedAdClosed(); });
    ops.Add("AdsManager.HandleInterstitialAdClosed", [] { Live().HandleInterstitialAdClosed(); });
    ops.Add("AdsManager.HandleLoaded", [] { Live().HandleLoaded(); });
    ops.Add("AdsManager.HandleFailedToLoad", [] { Live().HandleFailedToLoad(); });
    ops.Add("AdsManager.ShowAdBtn", [] { Live().ShowAdBtn(); });
    ops.Add("AdsManager.RefreshAdButton", [] { Live().RefreshAdButton(); });
    ops.Add("AdsManager.ShowBanner", [] { Live().ShowBanner(); });
    ops.Add("AdsManager.HideBanner", [] { Live().HideBanner(); });
    ops.Add("AdsManager.SwitchAdType", [] { Live().SwitchAdType(); });
    ops.Add("AdsManager.SetUseAdType", [](int type) {
        // Values 2 and 3 are accepted although they have no adapter: rewarded requests then do
        // nothing, and ShowInterstitialOrGrant pays at once. The switch does not initialise the
        // chosen adapter.
        if (type < 0 || type > 3) throw OperationError("expected an ADType from 0 to 3");
        Live().useAdType = static_cast<ADType>(type);
    });
    ops.Add("AdsManager.SetAdsMode", [](std::string mode) {
        const auto parsed = ParseDesktopAdMode(mode);
        if (!parsed) throw OperationError("expected always, never, flaky or slow, got " + mode);
        Live().SetDesktopMode(*parsed);
    });
    // Scripts stand in for the device's network state with this.
    ops.Add("AdsManager.SetConnection", [](bool connected) {
        // Captures the flag by value because the check outlives this call. Only the first adapter
        // receives it.
        Live().adMob->SetConnectionCheck([connected] { return connected; });
    });
    ops.Add("AdsManager.IsRetryWaiting", [] { return Live().adMob->IsRetryWaiting(); });
    ops.Add("AdsManager.CloseAdvertisement", [] { return Live().CloseDesktopAd(); });
    // Goes straight to the sweep, past the manager's scene check and any replaced refresh
    // function; it needs a running game.
    ops.Add("AdsManager.RefreshAllAdsBtn", [] { RefreshAllAdsBtn(LiveGame()); });
    ops.Add("OfflineRevenue.ShowOfflineRevenueDialog", [](float leaveTime, float maxTime) {
        LiveGame().Get<core::OfflineRevenueFace>().ShowOfflineRevenueDialog(leaveTime, maxTime);
    });
    ops.Add("OfflineRevenue.HideOfflineRevenueDialog",
            [] { LiveGame().Get<core::OfflineRevenueFace>().HideOfflineRevenueDialog(); });
}

nlohmann::json AdsDump(const AdsManager& ads) {
    nlohmann::json dump;
    dump["isLoaded"] = ads.isLoaded;
    dump["isFinish"] = ads.isFinish;
    dump["rewardAdType"] = static_cast<int>(ads.rewardAdType);
    dump["useAdType"] = static_cast<int>(ads.useAdType);
    // Follows the chosen adapter, whereas retryWaiting and the desktop fields below describe the
    // first adapter whatever useAdType says.
    dump["interstitialLoaded"] = ads.InterstitialAdIsLoad();
    dump["showingRewarded"] = ads.isShowingRewarded;
    dump["retryWaiting"] = ads.adMob->IsRetryWaiting();
    dump["adButtons"] = LastAdButtonCount();
    // These keys are absent when the first adapter runs on another kind of network, so readers of
    // the dump must not rely on them.
    if (auto* desktop = dynamic_cast<const DesktopAdNetwork*>(&ads.adMob->Network())) {
        dump["mode"] = DesktopAdModeName(desktop->Mode());
        dump["showing"] = desktop->IsShowing();
        dump["rewardSecondsLeft"] = desktop->RewardSecondsLeft();
    }
    return dump;
}

}  // namespace ads
