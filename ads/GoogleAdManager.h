// The first network's adapter (ADType Admob): keeps one interstitial and one
// rewarded advertisement loaded ahead of time through its AdNetwork and reports
// their events to AdsManager. A failed rewarded load is retried after 5 s of game
// time, but only while the device reports a connection.
#pragma once

#include <functional>
#include <memory>

#include "ads/AdUnits.h"
#include "ads/sdk/AdNetwork.h"

namespace ads {

class AdsManager;

class GoogleAdManager {
  public:
    static constexpr float kRetrySeconds = 5.0f;  // game clock

    GoogleAdManager(AdsManager& ads, std::unique_ptr<AdNetwork> network, AdUnitSet units);

    // Starts the SDK, then loads an interstitial and a rewarded advertisement.
    void Init();
    void RequestAndLoadInterstitialAd();
    void RequestAndLoadRewardedAd();
    // Show the loaded one; nothing when none is loaded.
    void ShowRewardedAd();
    void ShowInterstitialAd();
    bool IsRewardedLoaded() const { return network_->IsRewardedLoaded(); }
    bool IsInterstitialLoaded() const { return network_->IsInterstitialLoaded(); }

    void HandleLoaded();
    void HandleShowResult();
    // Clears the ready state; with a connection, starts the retry wait.
    void HandleFailedToLoad();
    void HandleRewardedAdClosed();
    void HandleInterstitialAdClosed();

    // The retry wait: adds the game-clock frame time and requests again at 5 s.
    void RewardIsLoad(float gameSeconds);
    bool IsRetryWaiting() const { return retryWaiting_; }

    void RequestBannerAd();
    void ShowBanner();
    void HideBanner();

    // Steps the network (real time) and the retry wait (game time).
    void Update(const engine::FrameTime& frame);

    // What answers "is there a connection?" (BaseUtils::CheckInternet by default).
    void SetConnectionCheck(std::function<bool()> check) { hasConnection_ = std::move(check); }
    AdNetwork& Network() const { return *network_; }

  private:
    AdsManager& ads_;
    std::unique_ptr<AdNetwork> network_;
    AdUnitSet units_;
    std::function<bool()> hasConnection_;
    bool retryWaiting_ = false;
    float retryTimer_ = 0;  // game seconds
};

}  // namespace ads
