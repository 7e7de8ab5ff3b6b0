/*
 * Keeps one rewarded ad and one interstitial on request from a network and passes their events to
 * AdsManager. Init starts both loads; each close first lets the manager settle the ad, then
 * requests the next one. A rewarded load that fails while connected is tried again after
 * kRetrySeconds, counted by Update, so Update must run each frame.
 */
#include "ads/GoogleAdManager.h"

#include "ads/AdsManager.h"
#include "core/base/BaseUtils.h"

namespace ads {

GoogleAdManager::GoogleAdManager(AdsManager& ads, std::unique_ptr<AdNetwork> network,
                                 AdUnitSet units)
    : ads_(ads),
      network_(std::move(network)),
      units_(std::move(units)),
      hasConnection_([] { return core::BaseUtils::CheckInternet(); }) {}

void GoogleAdManager::Init() {
    // The network is initialised before the first load is asked of it.
    network_->Initialize();
    RequestAndLoadInterstitialAd();
    RequestAndLoadRewardedAd();
}

void GoogleAdManager::RequestAndLoadInterstitialAd() {
    InterstitialAdEvents events;
    // Only the close is listened to; whether an interstitial is ready is asked of the network when
    // needed. The callback captures this, so the adapter must outlive its use.
    events.closed = [this] { HandleInterstitialAdClosed(); };
    network_->LoadInterstitial(units_.interstitial, std::move(events));
}

void GoogleAdManager::RequestAndLoadRewardedAd() {
    // A request is under way, so a pending retry would only throw away what it
    // brings (the opening event starts a wait that would end after the close).
    retryWaiting_ = false;
    retryTimer_ = 0;
    RewardedAdEvents events;
    events.loaded = [this] { HandleLoaded(); };
    events.failedToLoad = [this] { HandleFailedToLoad(); };
    // Once it plays it is used up: the buttons go to loading until the next one.
    events.opening = [this] { HandleFailedToLoad(); };
    events.earned = [this] { HandleShowResult(); };
    events.closed = [this] { HandleRewardedAdClosed(); };
    network_->LoadRewarded(units_.rewarded, std::move(events));
}

void GoogleAdManager::ShowRewardedAd() {
    if (network_->IsRewardedLoaded()) network_->ShowRewarded();
}

void GoogleAdManager::ShowInterstitialAd() {
    if (network_->IsInterstitialLoaded()) network_->ShowInterstitial();
}

void GoogleAdManager::HandleLoaded() {
    ads_.HandleLoaded();
}

void GoogleAdManager::HandleShowResult() {
    ads_.HandleShowResult();
}

void GoogleAdManager::HandleFailedToLoad() {
    // Without a connection no wait begins, but the manager is still told, so the buttons go to
    // loading either way.
    if (hasConnection_ && hasConnection_()) {
        retryWaiting_ = true;
        retryTimer_ = 0;
    }
    ads_.HandleFailedToLoad();
}

void GoogleAdManager::HandleRewardedAdClosed() {
    ads_.HandleRewardedAdClosed();
    // Requested after the manager has paid, so a load that finishes at once cannot mix with the ad
    // just closed.
    RequestAndLoadRewardedAd();
}

void GoogleAdManager::HandleInterstitialAdClosed() {
    ads_.HandleInterstitialAdClosed();
    // The used interstitial is dropped before its successor is requested.
    network_->DiscardInterstitial();
    RequestAndLoadInterstitialAd();
}

void GoogleAdManager::RewardIsLoad(float gameSeconds) {
    if (!retryWaiting_) return;
    retryTimer_ += gameSeconds;
    // The request clears the waiting flag and timer, so one wait leads to one request.
    if (retryTimer_ >= kRetrySeconds) RequestAndLoadRewardedAd();
}

void GoogleAdManager::RequestBannerAd() {
    network_->DestroyBanner();
    network_->LoadBanner(units_.banner);
    // A new banner stays hidden until ShowBanner is called.
    network_->HideBanner();
}

void GoogleAdManager::ShowBanner() {
    if (network_->HasBanner()) network_->ShowBanner();
}

void GoogleAdManager::HideBanner() {
    if (network_->HasBanner()) network_->HideBanner();
}

void GoogleAdManager::Update(const engine::FrameTime& frame) {
    // The network steps first, so a failure reported in this frame starts a wait that already
    // counts this frame's seconds.
    network_->Step(frame);
    RewardIsLoad(frame.gameDeltaSeconds);
}

}  // namespace ads
