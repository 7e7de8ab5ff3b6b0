// The small records shared by every source of bonuses: one skill entry, a price,
// and the bonus totals that every income passes through.
//
// Each record lists its saved members once, in file order, in Fields(); the JSON
// reader and writer (GameDataJson.h) walk that list, so a member added here is
// saved and loaded without further code.
#pragma once

#include <array>
#include <string>

#include "core/data/GameEnums.h"

namespace core {

// One skill entry: what it improves, the unit its number is written in, and the
// amount it adds per level.
struct SkillData {
    std::string describe;  // designer's note; no rule reads it
    SkillType skillType = SkillType::FishValue;
    SkillValueUnit unit = SkillValueUnit::Percentage;
    float value = 0;

    bool operator==(const SkillData&) const = default;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("describe", self.describe);
        visit("skillType", self.skillType);
        visit("unit", self.unit);
        visit("value", self.value);
    }
};

// A skill entry without its note. Kept because saves carry the type; nothing reads it.
struct SkillDetails {
    SkillType skillType = SkillType::FishValue;
    SkillValueUnit unit = SkillValueUnit::Percentage;
    float value = 0;

    bool operator==(const SkillDetails&) const = default;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("skillType", self.skillType);
        visit("unit", self.unit);
        visit("value", self.value);
    }
};

// A content price: value x 10^exponent(unit).
struct Spend {
    float value = 0;
    MoneyUnit unit = MoneyUnit::Zero;

    bool operator==(const Spend&) const = default;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("value", self.value);
        visit("unit", self.unit);
    }
};

// The bonus totals, one per SkillType, in SkillType order. Saved with the model
// but rebuilt from the skill sources at every start, so a stale saved copy is harmless.
struct Addition {
    float fishValue = 0;
    float fishNum = 0;
    float idleFishingSpeed = 0;
    float idleFishingMax = 0;
    float fishingProbability = 0;
    float afterLeaving = 0;
    float packageValue = 0;
    float premiumFishProbability = 0;
    float shoalOfFishScale = 0;
    float allIncomeAdd = 0;
    float addMoneyPerSecond = 0;
    float reduceShoalOfFishSpawningTime = 0;
    float addBossDamage = 0;
    float addBossCirtProbability = 0;
    float fishingExperience = 0;
    float reduceBoatUpgradeCost = 0;
    float reduceDeepWaterCost = 0;
    float leaveTime = 0;
    float reduceBoatUpgrade = 0;
    float shoalOfFishSizeDouble = 0;
    float reduceShoalOfFishSizeDoubleFishNum = 0;
    float addBigFishChance = 0;
    float addBigFishValue = 0;
    float idleFishingDouble = 0;
    float allEarningsDouble = 0;
    float shoalOfFishNumDouble = 0;
    float fishingExperienceDouble = 0;

    static constexpr int kCount = kEnumCount<SkillType>;

    // The total of a kind; nullptr for an integer outside the SkillType range.
    float* Total(SkillType type) { return TotalAt(this, static_cast<int>(type)); }
    const float* Total(SkillType type) const { return TotalAt(this, static_cast<int>(type)); }

    // The field name of a kind ("fishValue"), empty outside the range.
    static const char* FieldName(SkillType type);

    bool operator==(const Addition&) const = default;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("fishValue", self.fishValue);
        visit("fishNum", self.fishNum);
        visit("idleFishingSpeed", self.idleFishingSpeed);
        visit("idleFishingMax", self.idleFishingMax);
        visit("fishingProbability", self.fishingProbability);
        visit("afterLeaving", self.afterLeaving);
        visit("packageValue", self.packageValue);
        visit("premiumFishProbability", self.premiumFishProbability);
        visit("shoalOfFishScale", self.shoalOfFishScale);
        visit("allIncomeAdd", self.allIncomeAdd);
        visit("addMoneyPerSecond", self.addMoneyPerSecond);
        visit("reduceShoalOfFishSpawningTime", self.reduceShoalOfFishSpawningTime);
        visit("addBossDamage", self.addBossDamage);
        visit("addBossCirtProbability", self.addBossCirtProbability);
        visit("fishingExperience", self.fishingExperience);
        visit("reduceBoatUpgradeCost", self.reduceBoatUpgradeCost);
        visit("reduceDeepWaterCost", self.reduceDeepWaterCost);
        visit("leaveTime", self.leaveTime);
        visit("reduceBoatUpgrade", self.reduceBoatUpgrade);
        visit("shoalOfFishSizeDouble", self.shoalOfFishSizeDouble);
        visit("reduceShoalOfFishSizeDoubleFishNum", self.reduceShoalOfFishSizeDoubleFishNum);
        visit("addBigFishChance", self.addBigFishChance);
        visit("addBigFishValue", self.addBigFishValue);
        visit("idleFishingDouble", self.idleFishingDouble);
        visit("allEarningsDouble", self.allEarningsDouble);
        visit("shoalOfFishNumDouble", self.shoalOfFishNumDouble);
        visit("fishingExperienceDouble", self.fishingExperienceDouble);
    }

  private:
    template <class Self>
    static auto TotalAt(Self* self, int kind) -> decltype(&self->fishValue) {
        if (kind < 0 || kind >= kCount) return nullptr;
        decltype(&self->fishValue) found = nullptr;
        int index = 0;
        Fields(*self, [&](const char*, auto& field) {
            if (index++ == kind) found = &field;
        });
        return found;
    }
};

}  // namespace core
