// What an advertisement is watched for, and which network shows it. Both travel as
// 32-bit integers (scripts, logs), so the values are fixed.
#pragma once

#include <cstdint>

namespace ads {

// The purpose a feature records when it asks for an advertisement; AdsManager
// grants it when the advertisement closes.
enum class RewardAdType : std::int32_t {
    RotateTurntable = 0,            // rewarded: the wheel spins
    ReceiveTask = 1,                // interstitial: the main task's diamonds
    DoubleMoney = 2,                // rewarded: the money box pays twice
    GetDiamondsBoxDiamond = 3,      // rewarded: the diamond box is unlocked
    GetDiamondsBoxDiamondMore = 4,  // rewarded: 3 more diamonds
    DoubleOfflineRevenue = 5,       // rewarded: the offline amount again
    SkipStory = 6,                  // interstitial: the story skips ahead
    ContinueToChallenge = 7,        // rewarded: the challenge goes on
    DoubleChallengeReward = 8,      // interstitial: the challenge reward doubles
    AdsGain = 9,                    // rewarded: a boost starts
    DoubleSignIn = 10,              // rewarded: the sign-in day (already paid)
    SkipDailyTask = 11,             // rewarded: a daily task completes
};

inline constexpr int kRewardAdTypeCount = 12;

// True for the purposes served by an interstitial: they pay on close however
// long it was watched, and pay at once when none is loaded.
constexpr bool IsInterstitialPurpose(RewardAdType type) {
    return type == RewardAdType::ReceiveTask || type == RewardAdType::SkipStory ||
           type == RewardAdType::DoubleChallengeReward;
}

// The ad network that shows advertisements. Only Admob and Pangle have adapters;
// the other two name networks the game never integrated.
enum class ADType : std::int32_t { Admob = 0, Pangle = 1, Unity = 2, IronSource = 3 };

}  // namespace ads
