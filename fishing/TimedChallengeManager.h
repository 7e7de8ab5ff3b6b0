// The timed fishing challenge: its schedule, the invitation, the run against the clock and its
// rewards. Twenty minutes of wall-clock time after the last offer or challenge ended, the player
// is invited to stake 5 diamonds and catch a target number of fish by touch within 5 minutes.
// A win pays 10 diamonds, or one of four blind boxes (0, 10, 10, 20) after an interstitial; a
// loss keeps the stake unless a rewarded ad buys 5 more minutes.
//
// Whether a challenge runs is the model's challengeData (isOpen, isComplete, isFailure,
// endTime), saved at every change, so a restart resumes it. The offer clock is the preference
// timedChallengeLastTime and the count the preference timedChallengeFishNum. All times are
// Unix seconds of the wall clock (BaseUtils::GetTimeStamp); the tick timers run on the game
// clock. The panels are shown by ChallengeScreens; this class fills them.
// Main thread only.
//
// Sections: life · schedule · offer · progress · victory and blind boxes · failure.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ads/AdRegistration.h"
#include "core/Manager.h"
#include "core/data/ChallengeData.h"
#include "core/events/Event.h"
#include "core/faces/ChallengeFace.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Owner.h"

namespace fishing {

class TimedChallengeManager : public core::Manager, public core::ChallengeFace {
  public:
    explicit TimedChallengeManager(core::Game& game);
    ~TimedChallengeManager() override;

    // The four boxes of the blind-box panel.
    static constexpr int kBlindBoxCount = 4;

    // --- life -------------------------------------------------------------------------------
    // Reads the targets from the scene values, finds the panels' nodes, binds
    // their buttons and registers the script operations.
    void Awake() override;
    // InitValue, then CheckIsChallenge.
    void Start() override;
    // TimedChallengeCheck, and TimedChallengeCountdown while a challenge is open.
    void Update(const engine::FrameTime& frame) override;

    // --- schedule ---------------------------------------------------------------------------
    // Starts the offer clock now when it was never started.
    void InitValue();
    // Scene start: a running challenge shows its bar again; a lost one its failure panel; a
    // won one whose reward was not taken its victory panel.
    void CheckIsChallenge();
    // Every frame (game seconds): after the first 5 s of the scene, once a second, offers a
    // challenge when 1200 s of wall clock have passed since timedChallengeLastTime, no offer is
    // open and no challenge runs. A last time in the future (the clock was set back) starts the
    // offer clock again from now.
    void TimedChallengeCheck(float frameSeconds);
    // Every frame while a challenge is open (game seconds): CheckChallengeCountdown once a
    // second.
    void TimedChallengeCountdown(float frameSeconds);
    // Whole seconds until the next offer is due (0 when due now).
    std::int64_t SecondsUntilOffer() const;

    // --- offer ------------------------------------------------------------------------------
    // SetTimedChallengeData, then the invitation opens.
    void ReadyTimedChallenge();
    // The stake (5), the loss (0) and the win (10); saves the model.
    void SetTimedChallengeData();
    // Draws the target and writes the invitation's texts; the join button works exactly when
    // the player holds the stake (its number red otherwise).
    void InitTimedChallengePanelData(engine::Node& panel);
    // Every diamond change: while the invitation shows, its join button follows the diamonds
    // the player holds now.
    void RefreshChallengeJoinButton();
    // The invitation's join button: pays the stake, starts the 5-minute run with a count of 0
    // and closes the invitation. Refused (nothing changes) while a challenge is open or when
    // the player holds fewer diamonds than the stake.
    void AcceptTheChallenge();

    // --- progress ---------------------------------------------------------------------------
    // The bar's countdown, fill and count from the stored state.
    void InitNormalChallengeProgress();
    // One fish caught by touch reached the bar: the count goes up while the challenge runs
    // (not once it is won or lost, nor after its end time); reaching the target wins.
    void UpdateChallengeProgress() override;
    // Once a second while open: a running challenge past its end time is lost; otherwise the
    // bar shows the time left. A clock set back so that more than 5 minutes seem left is held
    // to 5 minutes.
    void CheckChallengeCountdown();
    // Fish caught in the running challenge (the preference timedChallengeFishNum).
    int GetChallengeFishNum() const;

    // --- victory and blind boxes --------------------------------------------------------------
    // Marks the challenge won, saves, shows the victory panel and hides the bar.
    void ChallengeVictory();
    void InitChallengeVictoryPanelData(engine::Node& panel);
    // The victory panel's double button: the interstitial when one is loaded, else at once
    // DoubleChallengeRewardCallback. Only while a won reward waits.
    void DoubleChallengeReward();
    // Closes the victory panel and opens the blind boxes (while a won reward waits and the
    // boxes are not open yet).
    void DoubleChallengeRewardCallback();
    // Texts, a new shuffle of the four values and the boxes' labels and clicks.
    void InitBlindBoxData(engine::Node& panel);
    // [0, V, V, 2V] with V = victoryDiamonds, in random order.
    void RandomBlindBoxDiamondsNum();
    // Box `position` (0 to 3) is chosen and opens; the others stop taking taps and their
    // labels fade to half. A second choice is ignored.
    void BlindBoxItemOnClickListener(engine::Node& item, int position);
    // The end of a box's opening: its label grows in; the chosen one also swaps the title,
    // shows its light and the receive button and opens the other boxes.
    void BlindBoxOpenCallback(int position);
    // The blind-box panel's receive button: pays the chosen box and ends the challenge. Does
    // nothing before a box is chosen or once paid.
    void ReceiveBlindBoxReward();
    // The victory panel's receive: pays victoryDiamonds and ends the challenge, once.
    // Returns whether it paid.
    bool ReceiveVictoryReward();

    // --- failure ----------------------------------------------------------------------------
    // Shows the failure panel and hides the bar.
    void ChallengeFailure();
    void InitChallengeFailurePanelData(engine::Node& panel);
    // The failure panel's continue button: a rewarded ad of purpose ContinueToChallenge when
    // one is loaded; otherwise nothing.
    void LookAdsContinueToChallenge();
    // The ad was watched: the lost challenge goes on for 300 s with its count.
    void LookAdsContinueToChallengeCallback();
    // Marks the challenge lost and saves (the failure panel is showing).
    void MarkChallengeFailure();
    // The lost challenge goes on: 300 s from now, the count kept; saves. Only while lost.
    // Returns whether it went on.
    bool ContinueChallenge();
    // The challenge ends without pay (the stake stays lost); the offer clock restarts.
    void LeaveChallenge();

    // The model's record of the challenge.
    core::ChallengeData& Data() const;

    // Scene values and state.
    std::vector<int> challengeFishTargetNum;    // the possible targets
    float timedChallengeTimer = 0.0f;           // seconds, one-second tick of the offer check
    float timedChallengeReadyTimer = 5.0f;      // seconds before the first offer check
    float timedChallengeCountdownTimer = 0.0f;  // seconds, one-second tick of the countdown
    std::vector<int> blindBoxDiamondNum;        // the four blind-box values, shuffled
    int chooseBlindBoxPosition = -1;            // the box the player picked; -1: none yet

  private:
    // The join button follows the diamonds.
    core::Subscription diamondsSubscription_;
    // One of the possible targets at random; a fallback while the list is empty.
    int PickTarget() const;
    void FindNodes();
    void BindButtons();
    void RegisterOperations();
    // Clears the flags, saves, restarts the offer clock.
    void EndChallenge();
    // The run's 5 minutes in seconds.
    static std::int64_t ChallengeSeconds();
    void SetProgressTexts(int count);
    // The join button works, looks green and shows its price in white exactly when the player
    // holds the stake.
    void SetJoinButtonState(engine::Node& panel);

    engine::NodeHandle progressTime, progressFill, progressText;
    std::array<engine::NodeHandle, kBlindBoxCount> blindBoxes;
    engine::LifeToken life_;
    std::vector<ads::AdRegistration> adUses_;  // our ad purposes, registered while we live
};

}  // namespace fishing
