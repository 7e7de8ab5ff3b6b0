/*
 * Checks skill entries one at a time and then their combined effect. CheckSkillEntry judges a
 * single entry by its value, its kind and the source it comes from. MaxTotals adds up what boat
 * skills, crew members and VIP rows give at their highest level, and CheckTotalLimits compares
 * those sums with kLimits. Goods are not in the sums, so CheckSkillEntry refuses limited kinds
 * there instead.
 */
#include <cmath>
#include <string>

#include "core/prefs/Config.h"
#include "tools/content-check/Rules.h"

namespace contentcheck {

namespace {

using core::SkillType;

// Kinds that CalculateBonus applies to money; their totals are never read.
bool IsMoneyMultiplier(SkillType type) {
    switch (type) {
        case SkillType::FishValue:
        case SkillType::AfterLeaving:
        case SkillType::PackageValue:
        case SkillType::AllIncomeAdd:
        case SkillType::AddBigFishValue:
        case SkillType::AllEarningsDouble:
            return true;
        default:
            return false;
    }
}

// Kinds whose total breaks a formula past a limit, and that limit.
struct TotalLimit {
    SkillType type;
    // The bound is exclusive: with a limit of 1.0, a total of exactly 1 would scale a price by 0.
    double limit;  // the total must stay below this
    const char* why;
};

constexpr int kMaxDeepWaterFactor = 9;  // the sea price is spends x (9 - discount)

const TotalLimit kLimits[] = {
    {SkillType::ReduceBoatUpgradeCost, 1.0, "boat prices are scaled by 1 - total"},
    {SkillType::ReduceBoatUpgrade, 1.0, "skill prices are scaled by 1 - total"},
    {SkillType::ReduceDeepWaterCost, kMaxDeepWaterFactor, "sea prices are scaled by 9 - total"},
    {SkillType::ReduceShoalOfFishSizeDoubleFishNum, core::Config::shoalOfFishDoubleNum,
     "the shoal combo divides by shoalOfFishDoubleNum - total"},
};

const TotalLimit* LimitOf(SkillType type) {
    for (const TotalLimit& limit : kLimits) {
        if (limit.type == type) return &limit;
    }
    return nullptr;
}

double Amount(const core::SkillData& entry, double level) {
    // A percentage of 5 at level 10 gives 5 / 100 * 10 = 0.5, while a plain 5 gives 50.
    const double value =
        entry.unit == core::SkillValueUnit::Percentage ? entry.value / 100.0 : entry.value;
    return value * level;
}

std::string KindName(SkillType type) {
    const char* name = core::Addition::FieldName(type);
    // A null or empty field name falls back to the number, as in "kind 42".
    return name && *name ? name : "kind " + std::to_string(static_cast<int>(type));
}

}  // namespace

void CheckSkillEntry(const core::SkillData& entry, SkillSource source, Findings& findings,
                     const Ptr& at) {
    // The isfinite test is needed for NaN, which would pass the comparison with 0.
    if (!std::isfinite(entry.value) || entry.value <= 0) {
        findings.Add(at / "value", "must be a finite number above 0 (the amount one level adds)");
    }
    if (entry.skillType == SkillType::AddBigFishChance) {
        findings.Add(at / "skillType",
                     "addBigFishChance is summed but read by nothing: "
                     "the entry would do nothing");
    }
    const bool vip = source == SkillSource::VipTree || source == SkillSource::VipLevel;
    if (vip && IsMoneyMultiplier(entry.skillType)) {
        findings.Add(at / "skillType", KindName(entry.skillType) +
                                           " acts only through boat, crew and goods: "
                                           "a VIP entry of this kind does nothing");
    }
    // A non-null LimitOf means the kind has a row in kLimits, so a new row there also bars that
    // kind from goods.
    if (source == SkillSource::Goods && LimitOf(entry.skillType)) {
        findings.Add(at / "skillType", KindName(entry.skillType) +
                                           " must stay below a limit, but a good's level has no "
                                           "highest level, so its total could pass it");
    }
}

std::array<double, core::Addition::kCount> MaxTotals(const core::GameData& gameData) {
    std::array<double, core::Addition::kCount> totals{};
    auto add = [&totals](const core::SkillData& entry, double level) {
        const int kind = static_cast<int>(entry.skillType);
        // The kind comes from content, so a value outside the array is skipped rather than used as
        // an index.
        if (kind >= 0 && kind < core::Addition::kCount) totals[kind] += Amount(entry, level);
    };
    for (const auto& skill : gameData.boatData.boatSkills) {
        for (const auto& entry : skill.skill) add(entry, skill.maxLevel);
    }
    for (const auto& member : gameData.membersData.memberData) {
        for (const auto& entry : member.memberSkills) add(entry, member.maxLevel);
    }
    for (const auto& row : gameData.vipData.vipSkillsDataContent) {
        for (const auto& skill : row.vipSkillsData) add(skill.skillData, skill.maxLevel);
    }
    // Level rewards carry no level of their own, so each counts once, and all of them are summed
    // as for a player at the top VIP level.
    for (const auto& reward : gameData.vipData.vipLevelSkillsList) {
        for (const auto& entry : reward.skills) add(entry, 1);
    }
    return totals;
}

void CheckTotalLimits(const core::GameData& gameData, Findings& findings) {
    const auto totals = MaxTotals(gameData);
    for (const TotalLimit& limit : kLimits) {
        // This index is not range checked as in MaxTotals, so a kind listed in kLimits must lie
        // below kCount. For the shoal combo a total of 2.9 is then compared as 2.
        const double total = totals[static_cast<int>(limit.type)];
        // The combo divisor reads the whole part of the total.
        const double compared =
            limit.type == SkillType::ReduceShoalOfFishSizeDoubleFishNum ? std::floor(total) : total;
        // Written as a negated "less than" so that a NaN total is reported too.
        if (!(compared < limit.limit)) {
            findings.Add({}, KindName(limit.type) + " reaches " + std::to_string(total) +
                                 " with everything at its highest level; it must stay below " +
                                 std::to_string(limit.limit) + " (" + limit.why + ")");
        }
    }
}

}  // namespace contentcheck
