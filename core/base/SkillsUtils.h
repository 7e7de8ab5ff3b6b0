// The bonus calculator: turns the content's base values into what a catch, a
// money package or an offline stay pays, into the prices of boat levels, boat
// skills and sea points, and into the timings, counts and damage of fishing.
//
// Stateless: every call reads the live model (GameManager::instance), the
// preference nowPoint, the wheel's multiple (core::WheelFace) and the equipped goods
// (core::EquipmentFace) at the moment it is called. Float factors on money go
// through Money::ScaledBy (trunc(f x 1000) in 32-bit float, then an integer
// division), so the order of the steps below is part of the result. Without a running GameManager
// every reader sees an empty model and no bonus. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "core/data/GameData.h"
#include "core/faces/BonusFace.h"
#include "core/money/Money.h"

namespace core {

class SkillsUtils {
  public:
    // trunc(value x 1000, in float) x 10^exponent(unit) / 1000: 1.5 Mil is 1,500,000.
    static core::Money GetFishValue(float value, core::MoneyUnit unit);
    // The money one fish pays: the base value, the fish book's factor, the fish,
    // income and earnings bonuses, the boss bonus when isBoss, the wheel's multiple.
    static core::Money GetFishActualValue(float value, core::MoneyUnit unit, bool isBoss);

    // value scaled once per matching entry of the boat skills, then the hired crew,
    // then the equipped goods.
    static core::Money CalculateBonus(const core::Money& value, core::SkillType type);
    static core::Money SkillBonus(const core::Money& value, core::SkillType type);
    static core::Money MemberBonus(const core::Money& value, core::SkillType type);
    static core::Money EquipmentBonus(const core::Money& value, core::SkillType type);
    // The same three walks over explicit sources, for tests and tools that hold a
    // model and an equipped list of their own.
    // equipment: indexes of the equipped goods in the model's goods list.
    static core::Money CalculateBonus(const core::Money& value, core::SkillType type,
                                      const core::GameData& data,
                                      const std::vector<int>& equipment);

    // Decimal text of a money package: the current sea point's fish value (whole
    // part, no unit) times a multiple drawn from the list, with the package, income
    // and earnings bonuses and the wheel's multiple. "0" for an empty list.
    static std::string GetPackageValue(const std::vector<int>& moneyBoxMultiple);
    // Offline revenue of leaveTime hours (already capped by the caller).
    static core::Money GetOfflineRevenue(float leaveTime);

    // Price of the next boat level, after the boat-upgrade reduction.
    static core::Money GetBoatUpgradeMoney();
    // A boat skill level's price after the skill-upgrade reduction.
    static core::Money GetSkillUpgradeMoney(const core::Money& needMoney);
    // The factor on the listed price of the next sea point: 9 - reduceDeepWaterCost.
    static float GetSeaMoney();

    // Seconds between two single fish (halved while double sea fish runs).
    static float GetFishPerSecondTime();
    // Fish in a shoal.
    static int GetShoalOfNum();
    // Seconds between two shoals.
    static float GetShoalOfFishTime();
    // The combo multiple of a shoal fish count (before the cap).
    static int GetShoalOfFishDoubleNum(int fishNum);
    // The highest combo multiple.
    static int GetShoalFishDoubleMax();
    // One hit on a boss: a draw from [0, 1] at most the crit chance doubles it.
    static BossDamage GetBossDamage(int normalDamage);
    // Seconds an automatic fisher takes per attempt.
    static float GetIdleFishingTime();
    // Fish experience earned by a fish count.
    static int GetHowManyFishALittleExperience(int fishNum);

    // The totals of the running game (all zero without one).
    static const core::Addition& CurrentAddition();

    // These rules as the face the features use (BoatSkillsManager provides it).
    static core::BonusFace& Face();
};

}  // namespace core
