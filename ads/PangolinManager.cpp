/*
 * Keeps one rewarded and one full-screen video ready on an AdNetwork and passes their events to
 * AdsManager. Each load request hands the network callbacks into this object: the loaded callback
 * sets a flag, and the close handler clears it, drops the used video and requests the next. The
 * load methods return early while their flag is set, so it has to be cleared before a reload.
 */
#include "ads/PangolinManager.h"

#include "ads/AdsManager.h"

namespace ads {

PangolinManager* PangolinManager::instance = nullptr;

PangolinManager::PangolinManager(AdsManager& ads, std::unique_ptr<AdNetwork> network,
                                 AdUnitSet units)
    : ads_(ads), network_(std::move(network)), units_(std::move(units)) {
    // The first adapter built takes the static pointer; a later one leaves it alone, and the
    // destructor clears it only for its holder.
    if (instance == nullptr) instance = this;
}

PangolinManager::~PangolinManager() {
    if (instance == this) instance = nullptr;
}

void PangolinManager::Init() {
    network_->Initialize();
    LoadRewardVideoAd();
    LoadFullScreenVideoAd();
}

void PangolinManager::LoadRewardVideoAd() {
    // The flag turns true only in the loaded callback, so a call while a request is pending still
    // goes through and replaces that request.
    if (hasRewarded_) return;
    RewardedAdEvents events;
    events.loaded = [this] {
        hasRewarded_ = true;
        HandleLoaded();
    };
    events.failedToLoad = [this] { HandleFailedToLoad(); };
    events.videoComplete = [this] { HandleShowResult(); };
    // The close used to report the reward as well, which paid for videos closed
    // before their end; only videoComplete earns it now.
    events.closed = [this] { HandleRewardedAdClosed(); };
    network_->LoadRewarded(units_.rewarded, std::move(events));
}

void PangolinManager::LoadFullScreenVideoAd() {
    if (hasFullScreen_) return;
    InterstitialAdEvents events;
    events.loaded = [this] { hasFullScreen_ = true; };
    events.closed = [this] { HandleInterstitialAdClosed(); };
    network_->LoadInterstitial(units_.interstitial, std::move(events));
}

void PangolinManager::LoadExpressBannerAd() {
    network_->LoadBanner(units_.banner);
}

void PangolinManager::ShowRewardedAd() {
    if (IsRewardedLoaded()) network_->ShowRewarded();
}

void PangolinManager::ShowInterstitialAd() {
    if (InterstitialIsLoaded()) network_->ShowInterstitial();
}

void PangolinManager::HandleRewardedAdClosed() {
    // Cleared first, because LoadRewardVideoAd would otherwise return at once and request nothing.
    hasRewarded_ = false;
    network_->DiscardRewarded();
    LoadRewardVideoAd();
    ads_.HandleRewardedAdClosed();
}

void PangolinManager::HandleInterstitialAdClosed() {
    hasFullScreen_ = false;
    network_->DiscardInterstitial();
    LoadFullScreenVideoAd();
    ads_.HandleInterstitialAdClosed();
}

void PangolinManager::HandleShowResult() {
    ads_.HandleShowResult();
}

void PangolinManager::HandleLoaded() {
    ads_.HandleLoaded();
}

void PangolinManager::HandleFailedToLoad() {
    ads_.HandleFailedToLoad();
}

void PangolinManager::DisposeReward() {
    hasRewarded_ = false;
    network_->DiscardRewarded();
    LoadRewardVideoAd();
}

void PangolinManager::DisposeVideo() {
    hasFullScreen_ = false;
    network_->DiscardInterstitial();
}

void PangolinManager::ShowExpressBannerAd() {
    // HasBanner is false unless a network overrides it; DesktopAdNetwork does not, so desktop runs
    // show nothing here.
    if (network_->HasBanner()) network_->ShowBanner();
}

void PangolinManager::DisposeBanner() {
    network_->DestroyBanner();
}

}  // namespace ads
