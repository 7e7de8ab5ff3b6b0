// The bonus calculator as fishing and the bag use it (core/base/SkillsUtils, provided by
// progression/BoatSkillsManager): what a fish pays, the timings and counts of the sea, a hit
// on a boss, and the value of a money package. Every call reads the live model.
#pragma once

#include <string>
#include <vector>

#include "core/data/SkillData.h"
#include "core/money/Money.h"

namespace core {

// The outcome of one hit on a boss.
struct BossDamage {
    int damage = 0;
    bool isCrit = false;
};

class BonusFace {
  public:
    // The money one fish pays, every bonus included (the boss bonus when isBoss).
    virtual Money GetFishActualValue(float value, MoneyUnit unit, bool isBoss) const = 0;
    // Seconds between two single fish, fish in a shoal, seconds between two shoals.
    virtual float GetFishPerSecondTime() const = 0;
    virtual int GetShoalOfNum() const = 0;
    virtual float GetShoalOfFishTime() const = 0;
    // Seconds an automatic fisher takes per attempt.
    virtual float GetIdleFishingTime() const = 0;
    // One hit on a boss from its normal damage.
    virtual BossDamage GetBossDamage(int normalDamage) const = 0;
    // Decimal text of a money package drawn from the multiples.
    virtual std::string GetPackageValue(const std::vector<int>& moneyBoxMultiple) const = 0;
    // The totals of the running game.
    virtual const Addition& CurrentAddition() const = 0;

  protected:
    ~BonusFace() = default;
};

}  // namespace core
