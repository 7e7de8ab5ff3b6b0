// The second network's adapter (ADType Pangle): holds one rewarded video and one
// full-screen video (used as the interstitial), loads the next after each close
// and reports to AdsManager. The reward is reported only when the video says it
// played to its end; a close alone earns nothing.
#pragma once

#include <memory>

#include "ads/AdUnits.h"
#include "ads/sdk/AdNetwork.h"

namespace ads {

class AdsManager;

class PangolinManager {
  public:
    PangolinManager(AdsManager& ads, std::unique_ptr<AdNetwork> network, AdUnitSet units);
    ~PangolinManager();
    PangolinManager(const PangolinManager&) = delete;
    PangolinManager& operator=(const PangolinManager&) = delete;

    // The adapter of the session, or nullptr.
    static PangolinManager* instance;

    void Init();
    // Loads a rewarded video unless one is held.
    void LoadRewardVideoAd();
    // Loads a full-screen video unless one is held.
    void LoadFullScreenVideoAd();
    void LoadExpressBannerAd();
    void ShowRewardedAd();
    void ShowInterstitialAd();
    bool IsRewardedLoaded() const { return hasRewarded_ && network_->IsRewardedLoaded(); }
    bool InterstitialIsLoaded() const { return hasFullScreen_ && network_->IsInterstitialLoaded(); }

    void HandleRewardedAdClosed();
    void HandleInterstitialAdClosed();
    void HandleShowResult();
    void HandleLoaded();
    void HandleFailedToLoad();

    // Drops the held rewarded video and loads a new one.
    void DisposeReward();
    // Drops the held full-screen video.
    void DisposeVideo();
    void ShowExpressBannerAd();
    void DisposeBanner();

    void Update(const engine::FrameTime& frame) { network_->Step(frame); }
    AdNetwork& Network() const { return *network_; }

  private:
    AdsManager& ads_;
    std::unique_ptr<AdNetwork> network_;
    AdUnitSet units_;
    bool hasRewarded_ = false;
    bool hasFullScreen_ = false;
};

}  // namespace ads
