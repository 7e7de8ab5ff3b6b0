// The crew: hire prices, who was hired in which order, and each member's levels.
#pragma once

#include <string>
#include <vector>

#include "core/data/SkillData.h"

namespace core {

struct MemberData {
    std::string name;
    int level = 0;                 // 0 = not yet levelled
    int maxLevel = 10;             // content that leaves it out means 10
    std::vector<int> upgradeNeed;  // diamonds per level
    bool isHave = false;           // hired
    bool unlock = false;
    int deepWaterLevel = 0;
    std::vector<SkillData> memberSkills;

    bool operator==(const MemberData&) const = default;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("name", self.name);
        visit("level", self.level);
        visit("maxLevel", self.maxLevel);
        visit("upgradeNeed", self.upgradeNeed);
        visit("isHave", self.isHave);
        visit("unlock", self.unlock);
        visit("deepWaterLevel", self.deepWaterLevel);
        visit("memberSkills", self.memberSkills);
    }
};

struct MembersData {
    int membersNum = 0;
    std::vector<int> moneyList;       // hire price by number hired so far
    std::vector<int> buyMemberIndex;  // memberData indexes in hiring order
    std::vector<MemberData> memberData;

    bool operator==(const MembersData&) const = default;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("membersNum", self.membersNum);
        visit("moneyList", self.moneyList);
        visit("buyMemberIndex", self.buyMemberIndex);
        visit("memberData", self.memberData);
    }
};

}  // namespace core
