// The ad network of desktop and headless runs: advertisements that load after a
// delay, fill or fail as the DesktopAdMode says, and play as a full-screen view
// drawn in the scene (DesktopAdPanel).
//
// Loads take 0.5 s of real time (8 s in Slow); Never fails every load, Flaky fails
// the first load of each kind and every other one after it. A rewarded video
// counts down kRewardedSeconds and reports earned and videoComplete when the
// count ends; closing earlier earns nothing. An interstitial can be closed after
// kInterstitialLockSeconds. Everything here runs on real time, because the game
// clock stands still while an advertisement shows.
#pragma once

#include <functional>

#include "ads/desktop/DesktopAdMode.h"
#include "ads/desktop/DesktopAdPanel.h"
#include "ads/sdk/AdNetwork.h"

namespace ads {

class DesktopAdNetwork final : public AdNetwork {
  public:
    static constexpr float kRewardedSeconds = 5.0f;
    static constexpr float kInterstitialLockSeconds = 1.0f;

    // scene: where the panel is drawn, asked at each show (nullptr: the
    // advertisement plays without a panel and closes through Close()).
    DesktopAdNetwork(DesktopAdMode mode, std::function<engine::Scene*()> scene);

    void SetMode(DesktopAdMode mode) { mode_ = mode; }
    DesktopAdMode Mode() const { return mode_; }

    void Initialize() override {}
    void LoadRewarded(const std::string& unitId, RewardedAdEvents events) override;
    bool IsRewardedLoaded() const override { return rewarded_.state == State::Loaded; }
    void ShowRewarded() override;
    void DiscardRewarded() override { rewarded_.state = State::Idle; }
    void LoadInterstitial(const std::string& unitId, InterstitialAdEvents events) override;
    bool IsInterstitialLoaded() const override { return interstitial_.state == State::Loaded; }
    void ShowInterstitial() override;
    void DiscardInterstitial() override { interstitial_.state = State::Idle; }
    void Step(const engine::FrameTime& frame) override;

    // Presses the close button of the advertisement showing, as the viewer would
    // (ignored while an interstitial is still locked). False when none shows.
    bool Close();
    bool IsShowing() const;
    // Seconds a rewarded video still has to play, 0 when none plays.
    float RewardSecondsLeft() const;

  private:
    enum class State { Idle, Loading, Loaded, Showing };
    struct Slot {
        State state = State::Idle;
        float loadSecondsLeft = 0;
        bool willFill = false;
        int loadsAsked = 0;
        float playedSeconds = 0;
        bool earned = false;
    };

    void BeginLoad(Slot& slot);
    void OpenPanel();
    void RefreshPanel();
    void FinishLoad(Slot& slot, const std::function<void()>& loaded,
                    const std::function<void()>& failed);

    DesktopAdMode mode_;
    std::function<engine::Scene*()> scene_;
    DesktopAdPanel panel_;
    Slot rewarded_;
    Slot interstitial_;
    RewardedAdEvents rewardedEvents_;
    InterstitialAdEvents interstitialEvents_;
};

}  // namespace ads
