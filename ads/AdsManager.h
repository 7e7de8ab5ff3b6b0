// Asks the ad network for rewarded and interstitial ads by purpose and hands each
// grant to the feature that asked; lives for the whole session.
//
// A rewarded ad pauses the game clock (BaseUtils::StopGame) and the music until it
// closes, and pays only when it was watched to its end, then adds VIP experience.
// An interstitial stops the music only and pays on close however long it ran.
// The grant of a purpose, its ad button and the VIP reward are registered by the
// features (Register, RegisterVipReward); SetGrant and the setters below replace
// them (tests). Main thread only.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "ads/AdRegistration.h"
#include "ads/AdTypes.h"
#include "ads/AdUnits.h"
#include "ads/GoogleAdManager.h"
#include "ads/PangolinManager.h"
#include "ads/desktop/DesktopAdMode.h"
#include "engine/time/Time.h"

namespace engine {
class Scene;
}  // namespace engine

namespace ads {

class AdsManager {
  public:
    // Desktop networks for both adapters, with the test ad units, and no scene
    // (ads play without a panel). Tests use this or the full constructor.
    AdsManager();
    AdsManager(std::unique_ptr<AdNetwork> first, std::unique_ptr<AdNetwork> second, AdUnits units);
    ~AdsManager();
    AdsManager(const AdsManager&) = delete;
    AdsManager& operator=(const AdsManager&) = delete;

    // Both adapters on desktop networks in `mode`, drawing into scene(), with the
    // units of "<contentDir>/ads.json" (Config::isFormalADs picks the set).
    static std::unique_ptr<AdsManager> CreateDesktop(DesktopAdMode mode,
                                                     std::function<engine::Scene*()> scene,
                                                     const std::string& contentDir);

    // The first instance of the session (a second one does not replace it).
    static AdsManager* instance;

    // --- requests -------------------------------------------------------------------
    // Pauses the game and the music and shows a rewarded ad for `type`. Nothing
    // happens (no pause) unless IsLoaded and the chosen adapter holds one.
    void ShowRewardedAd(RewardAdType type);
    // Stops the music and shows an interstitial for `type` (the game keeps running).
    void ShowInterstitialAd(RewardAdType type);
    // Whether the chosen adapter holds a loaded interstitial.
    bool InterstitialAdIsLoad() const;
    // The interstitial purposes at their caller: shown when one is loaded (the
    // grant waits for its close), otherwise granted at once.
    void ShowInterstitialOrGrant(RewardAdType type);
    bool IsLoaded() const { return isLoaded; }

    // --- adapter events -------------------------------------------------------------
    void HandleShowResult();
    void HandleRewardedAdClosed();
    void HandleInterstitialAdClosed();
    void HandleLoaded();
    void HandleFailedToLoad();
    // RefreshAdButton, only while the game scene runs.
    void ShowAdBtn();
    void RefreshAdButton();

    void ShowBanner();
    void HideBanner();
    // Initialises the first network's adapter again.
    void SwitchAdType();

    // --- session ---------------------------------------------------------------------
    // Scene start: initialises the first network's adapter.
    void Start();
    // Steps both adapters; refreshes the ad buttons once whenever a game scene
    // has newly started.
    void Update(const engine::FrameTime& frame);

    // --- wiring ------------------------------------------------------------------------
    using Grant = std::function<void()>;
    // A feature's grant, ad button and button refresh for a purpose, until the returned
    // registration goes (a later registration of the purpose takes it over).
    [[nodiscard]] AdRegistration Register(RewardAdType type, AdUse use);
    // What an earned rewarded ad also gives, whatever its purpose (the VIP experience).
    [[nodiscard]] AdRegistration RegisterVipReward(std::function<void()> reward);
    // Ends a registration (AdRegistration calls it).
    void Unregister(int slot, unsigned serial);
    // Overrides the grant of a purpose (an empty function restores the registered one).
    void SetGrant(RewardAdType type, Grant grant);
    // Calls the grant of a purpose now.
    void GrantReward(RewardAdType type);
    // Whether a purpose has a grant (set or registered).
    bool HasGrant(RewardAdType type) const;
    // Whether buttons bound to `name` (no prefix, no arguments) ask for a rewarded ad.
    bool IsAdButtonOperation(std::string_view name) const;
    // The registered features' own refreshes of their ad buttons, in purpose order.
    void RefreshFeatureButtons() const;
    // Replaces what refreshes the ad buttons, what plays the VIP reward and what
    // tells whether the game scene runs (tests).
    void SetRefreshButtons(std::function<void()> refresh) { refreshButtons_ = std::move(refresh); }
    void SetVipReward(std::function<void()> reward) { vipReward_ = std::move(reward); }
    void SetGameSceneCheck(std::function<bool()> check) { isGameScene_ = std::move(check); }
    // Sets the behaviour of desktop networks (no effect on others).
    void SetDesktopMode(DesktopAdMode mode);
    // Presses the close button of a desktop advertisement showing; false if none.
    bool CloseDesktopAd();

    std::unique_ptr<GoogleAdManager> adMob;
    std::unique_ptr<PangolinManager> pangolin;
    RewardAdType rewardAdType = RewardAdType::RotateTurntable;
    ADType useAdType = ADType::Admob;  // which adapter shows ads
    bool isFinish = false;             // the rewarded ad showing was watched to its end
    bool isLoaded = false;             // a rewarded ad is ready
    bool isShowingRewarded = false;    // between a rewarded show and its close

  private:
    struct Registered {
        AdUse use;
        unsigned serial = 0;
    };
    // The slot after the purposes holds the VIP reward.
    static constexpr int kVipSlot = kRewardAdTypeCount;

    std::array<Grant, kRewardAdTypeCount> grants_{};
    std::array<Registered, kRewardAdTypeCount + 1> registered_{};
    std::function<void()> refreshButtons_;
    std::function<void()> vipReward_;
    std::function<bool()> isGameScene_;
    const void* lastGameScene_ = nullptr;
};

}  // namespace ads
