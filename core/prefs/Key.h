// The name of every preference the game keeps, and of its three save records.
//
// The texts are what is stored, so they never change. Each comment gives the
// kind of value and what a read of a missing key must default to; "bool" keys are
// stored by PlayerPrefsUtils::SetBool under the name followed by "Bool", "long"
// keys as decimal text by PlayerPrefsUtils::SetLong. "now" is the current Unix
// time, supplied by the reader.
#pragma once

namespace core {

struct Key {
    // Settings.
    static constexpr const char* settingMusic = "SettingMusic";  // bool, true
    static constexpr const char* settingSound = "SettingSound";  // bool, true
    static constexpr const char* settingShake = "SettingShake";  // bool, true (haptics)

    // Currencies and counters.
    static constexpr const char* diamond = "diamond";              // int, 0
    static constexpr const char* money = "money";                  // string, "0": decimal text
    static constexpr const char* jackpotReward = "jackpotReward";  // int, 0: shop jackpot
    static constexpr const char* nowPoint = "nowPoint";            // int, 1: sea point, 1-based
    static constexpr const char* numberOfFish = "numberOfFish";    // int, 0: fish caught

    // Timed challenge.
    static constexpr const char* timedChallengeLastTime = "timedChallengeLastTime";  // long, 0
    static constexpr const char* timedChallengeFishNum = "timedChallengeFishNum";    // int, 0

    // string, the JSON of the default LanguageConfig.
    static constexpr const char* languageConfig = "languageConfig";

    // First-time flags, all bool, true until the thing has happened.
    static constexpr const char* isFirstGame = "isFirstGame";  // opening story not shown
    static constexpr const char* isFirstShowSeaGuide = "isFirstShowSeaGuide";
    static constexpr const char* isFirstShowGetNewMemberGuide = "isFirstShowGetNewMemberGuide";
    static constexpr const char* isFirstShowShopGuide = "isFirstShowShopGuide";
    static constexpr const char* isFirstRotate = "isFirstRotate";  // free wheel spin left

    // Time stamps, Unix seconds.
    static constexpr const char* lastGameTime = "lastGameTime";  // long, now: last seen in play
    // long, 0: time base of the floating-box schedule, rewritten at every box creation.
    static constexpr const char* lastCreateMoneyTime = "lastCreateMoneyTime";
    static constexpr const char* lastCreateDiamondTime = "lastCreateDiamondTime";  // long, 0
    static constexpr const char* lastCreateGood1Time = "lastCreateGood1Time";      // long, 0
    static constexpr const char* lastCreateGood2Time = "lastCreateGood2Time";      // long, 0
    static constexpr const char* lastCreateGood3Time = "lastCreateGood3Time";      // long, 0
    static constexpr const char* lastAdsGainTime = "lastAdsGainTime";              // long, now

    // Main-task counters and flags.
    static constexpr const char* taskFishNum = "taskFishNum";                    // int, 0
    static constexpr const char* taskUpgradeBoatSkill = "taskUpgradeBoatSkill";  // int, 0
    static constexpr const char* taskGoNextSea = "taskGoNextSea";                // bool, false
    static constexpr const char* taskRotateTurntable = "taskRotateTurntable";    // int, 0
    static constexpr const char* taskUpgradeBoatLevel = "taskUpgradeBoatLevel";  // int, 0
    static constexpr const char* taskCollectFishingExperience =
        "taskCollectFishingExperience";                                            // bool, false
    static constexpr const char* taskGoThreeSea = "taskGoThreeSea";                // bool, false
    static constexpr const char* taskHaveMember = "taskHaveMember";                // int, 0
    static constexpr const char* taskFishingExperience = "taskFishingExperience";  // int, 0
    static constexpr const char* taskBookStars = "taskBookStars";                  // int, 0
    static constexpr const char* taskMemberMaxLevel = "taskMemberMaxLevel";        // int, 1
    static constexpr const char* taskBoatMaxLevel = "taskBoatMaxLevel";            // int, 1

    // Whole records in the record store (core/records), not preferences.
    static constexpr const char* IsShowSignIn = "IsShowSignIn";  // bool, false
    static constexpr const char* SignInData = "SignInData";
    static constexpr const char* TaskData = "TaskData";  // the daily tasks
};

}  // namespace core
