// The game's tuning constants. Times are seconds unless the name or comment says
// minutes; counts and chances are before bonuses. Only `language` changes at run
// time (set at start from the player's choice or the device).
#pragma once

#include <cstdint>

#include "core/prefs/LanguageType.h"

namespace core {

struct Config {
    static constexpr bool isFormalADs = true;  // live ad units, not the test units

    // Fishing.
    static constexpr int maxBatterMultiple = 10;                 // base cap of the shoal combo
    static constexpr float shoalOfFishCreateTime = 300;          // seconds between shoals
    static constexpr float shoalOfFishNum = 200;                 // fish per shoal
    static constexpr int shoalOfFishDoubleNum = 10;              // shoal fish per combo step
    static constexpr float createFishNumEveryTime = 1.2f;        // fish spawned per second
    static constexpr float automaticFishingTime = 7;             // seconds per automatic catch
    static constexpr float fishingProbability = 0.55f;           // chance of an automatic catch
    static constexpr int oneFishingExperienceHowManyFish = 100;  // fish per experience point

    // Timed challenge.
    static constexpr std::int64_t timedChallengeTimeSum = 5;  // minutes a challenge lasts
    static constexpr int timedChallengeNeedDiamonds = 5;
    static constexpr std::int64_t timedChallengeTime = 1200;  // seconds between offers

    // VIP and ads.
    static constexpr int lookAdsAddExperience = 10;  // VIP experience per watched ad
    static constexpr int resetVipDataDiamonds = 50;
    static constexpr int additionalFisherNum = 3;            // extra fishers of that ad gain
    static constexpr std::int64_t adsGainBetweenTime = 300;  // seconds between gain offers
    static constexpr float adsGainContinuousTime = 10;       // minutes a gain lasts

    // Floating boxes: seconds between two of a kind.
    static constexpr float moneyBoxTime = 88;
    static constexpr float diamondBoxTime = 594;
    static constexpr float good1BoxTime = 915;
    static constexpr float good2BoxTime = 2755;
    static constexpr float good3BoxTime = 7472;

    // Bag items: seconds until a caught equipment box opens for free, and how long
    // the wheel's income multiplier and a crew offer last.
    static constexpr std::int64_t openGood1BoxTime = 900;
    static constexpr std::int64_t openGood2BoxTime = 3600;
    static constexpr std::int64_t openGood3BoxTime = 21600;
    static constexpr std::int64_t turntableIncomeTime = 7200;
    static constexpr std::int64_t newMemberTime = 300;

    static constexpr float offlineRevenueTime = 300;  // least absence that earns offline revenue

    static inline LanguageType language = LanguageType::Chinese;  // the language in use
};

}  // namespace core
