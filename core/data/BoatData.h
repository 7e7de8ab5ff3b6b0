// The boat: its level, the price of each level, its skills and the bonus totals.
#pragma once

#include <string>
#include <vector>

#include "core/data/SkillData.h"

namespace core {

// One boat skill: its level and the skill entries each level adds.
struct BoatSkill {
    std::string skillName;
    int level = 0;
    int maxLevel = 0;
    std::vector<SkillData> skill;
    std::vector<Spend> moneySpend;  // price of each level, by level

    bool operator==(const BoatSkill&) const = default;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("skillName", self.skillName);
        visit("level", self.level);
        visit("maxLevel", self.maxLevel);
        visit("skill", self.skill);
        visit("moneySpend", self.moneySpend);
    }
};

struct BoatData {
    int boatLevel = 1;  // 1-based; the boat shown is boatLevel - 1
    int boatMaxLevel = 0;
    std::vector<Spend> moneySpend;  // price of each boat upgrade, by level
    std::vector<BoatSkill> boatSkills;
    Addition addition;

    bool operator==(const BoatData&) const = default;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("boatLevel", self.boatLevel);
        visit("boatMaxLevel", self.boatMaxLevel);
        visit("moneySpend", self.moneySpend);
        visit("boatSkills", self.boatSkills);
        visit("addition", self.addition);
    }
};

}  // namespace core
