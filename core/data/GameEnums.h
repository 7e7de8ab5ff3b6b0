// The enumerations stored in the saved game model and its records. Every one is
// written to the save file as its integer value, so the order of the values is
// fixed for good: append new values at the end, never reorder.
//
// MoneyUnit lives with the money numbers (core/money/MoneyUnit.h).
#pragma once

#include "core/money/MoneyUnit.h"

namespace core {

enum class GoodsQuality : int { Ordinary, Superior, Epic };

enum class BagItemType : int {
    Money,
    Diamond,
    GoodLevel1,
    GoodLevel2,
    GoodLevel3,
    Book,
    Task,
    IncomeDouble,
    Member,
    AdsGain,
    DriftingBottle,
    FragmentClue,
    SignIn,
};

enum class FishBookType : int { Ordinary, Legend };

enum class GainType : int { SeaFishDouble, AdditionalThreeFisher };

enum class TaskTitleType : int {
    FishingTimeNow,
    QuickLearnMan,
    GoToBetterSea,
    LuckyDay,
    Upgrade,
    BecomeAMaster,
    TheMoreTheBetter,
    Stars,
    TheHigherTheBetter,
    RotateTime,
};

enum class TaskType : int {
    FishingNum,
    UpgradeBoatSkill,
    Sea,
    Turntable,
    UpgradeBoat,
    CollectFishingExperience,
    GoThreeSea,
    HadMember,
    FishingExperience,
    CollectStars,
    MemberLevel,
    UpgradeBoatLevel,
};

enum class SignInRewardType : int { Diamond, Equipment };

enum class DailyTaskType : int { Fishing, Turntable, UpgradeSkill, Task };

// What a skill entry improves. The Addition total of the same position holds the
// sum of every entry of that kind.
enum class SkillType : int {
    FishValue,
    FishNum,
    IdleFishingSpeed,
    IdleFishingMax,
    FishingProbability,
    AfterLeaving,
    PackageValue,
    PremiumFishProbability,
    ShoalOfFishScale,
    AllIncomeAdd,
    AddMoneyPerSecond,
    ReduceShoalOfFishSpawningTime,
    AddBossDamage,
    AddBossCirtProbability,
    FishingExperience,
    ReduceBoatUpgradeCost,
    ReduceDeepWaterCost,
    LeaveTime,
    ReduceBoatUpgrade,
    ShoalOfFishSizeDouble,
    ReduceShoalOfFishSizeDoubleFishNum,
    AddBigFishChance,
    AddBigFishValue,
    IdleFishingDouble,
    AllEarningsDouble,
    ShoalOfFishNumDouble,
    FishingExperienceDouble,
};

// How a skill entry's number is written. Only Percentage changes arithmetic (the
// number is a hundredth); the others differ only in their text.
enum class SkillValueUnit : int { Percentage, Value, Double, Multiple, Time };

// Number of values of each stored enumeration, so a loader can refuse an integer
// that names none of them (a damaged file) instead of carrying it into a lookup.
template <class E>
inline constexpr int kEnumCount = 0;
template <>
inline constexpr int kEnumCount<MoneyUnit> = static_cast<int>(MoneyUnit::Ocd) + 1;
template <>
inline constexpr int kEnumCount<GoodsQuality> = static_cast<int>(GoodsQuality::Epic) + 1;
template <>
inline constexpr int kEnumCount<BagItemType> = static_cast<int>(BagItemType::SignIn) + 1;
template <>
inline constexpr int kEnumCount<FishBookType> = static_cast<int>(FishBookType::Legend) + 1;
template <>
inline constexpr int kEnumCount<GainType> = static_cast<int>(GainType::AdditionalThreeFisher) + 1;
template <>
inline constexpr int kEnumCount<TaskTitleType> = static_cast<int>(TaskTitleType::RotateTime) + 1;
template <>
inline constexpr int kEnumCount<TaskType> = static_cast<int>(TaskType::UpgradeBoatLevel) + 1;
template <>
inline constexpr int kEnumCount<SignInRewardType> = static_cast<int>(SignInRewardType::Equipment) +
                                                    1;
template <>
inline constexpr int kEnumCount<DailyTaskType> = static_cast<int>(DailyTaskType::Task) + 1;
template <>
inline constexpr int kEnumCount<SkillType> = static_cast<int>(SkillType::FishingExperienceDouble) +
                                             1;
template <>
inline constexpr int kEnumCount<SkillValueUnit> = static_cast<int>(SkillValueUnit::Time) + 1;

}  // namespace core
