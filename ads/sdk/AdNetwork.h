// The little the game asks of an ad network SDK: load, show and drop one rewarded
// video and one interstitial at a time, and a banner, each reporting its events
// through callbacks. GoogleAdManager and PangolinManager adapt an AdNetwork to
// AdsManager; the desktop build puts DesktopAdNetwork behind it, a phone build the
// AdMob or Pangle SDK (see ads/README.md).
//
// Every callback arrives on the main thread, inside a frame or inside the call
// that caused it (a Show may report "opening" before it returns). A callback may
// call back into the network (a close handler loads the next advertisement).
#pragma once

#include <functional>
#include <string>

#include "engine/time/Time.h"

namespace ads {

// Events of one rewarded video. Unset callbacks are skipped.
struct RewardedAdEvents {
    std::function<void()> loaded;
    std::function<void()> failedToLoad;
    std::function<void()> opening;        // it starts to play
    std::function<void()> earned;         // the viewer earned the reward
    std::function<void()> videoComplete;  // played to its end (second network's signal)
    std::function<void()> closed;         // the viewer closed it, earned or not
};

// Events of one interstitial (full-screen video).
struct InterstitialAdEvents {
    std::function<void()> loaded;
    std::function<void()> failedToLoad;
    std::function<void()> closed;
};

class AdNetwork {
  public:
    virtual ~AdNetwork() = default;

    // Starts the SDK; safe to call again.
    virtual void Initialize() = 0;

    // Replaces any held rewarded video by a new request for unitId; its events go to
    // `events`. The result arrives later through loaded or failedToLoad.
    virtual void LoadRewarded(const std::string& unitId, RewardedAdEvents events) = 0;
    virtual bool IsRewardedLoaded() const = 0;
    // Shows the loaded rewarded video; does nothing when none is loaded.
    virtual void ShowRewarded() = 0;
    // Forgets the held rewarded video (loaded, loading or used).
    virtual void DiscardRewarded() = 0;

    virtual void LoadInterstitial(const std::string& unitId, InterstitialAdEvents events) = 0;
    virtual bool IsInterstitialLoaded() const = 0;
    virtual void ShowInterstitial() = 0;
    virtual void DiscardInterstitial() = 0;

    // Banners: loaded hidden; no feature of the game shows one.
    virtual void LoadBanner(const std::string& /*unitId*/) {}
    virtual void ShowBanner() {}
    virtual void HideBanner() {}
    virtual void DestroyBanner() {}
    virtual bool HasBanner() const { return false; }

    // Advances the network's own timers (loads in flight, a playing advertisement).
    virtual void Step(const engine::FrameTime& /*frame*/) {}
};

}  // namespace ads
