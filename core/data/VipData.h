// The VIP level, its experience, skill points, level rewards and the skill tree.
#pragma once

#include <string>
#include <vector>

#include "core/data/SkillData.h"

namespace core {

// The entries granted once the VIP level reaches needVipLevel.
struct VipLevelSkill {
    std::string describe;
    int needVipLevel = 0;
    std::string name;
    // Replaced as a whole on reading: a JSON list of two entries over an old list of five leaves
    // two.
    std::vector<SkillData> skills;

    bool operator==(const VipLevelSkill&) const = default;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("describe", self.describe);
        visit("needVipLevel", self.needVipLevel);
        visit("name", self.name);
        visit("skills", self.skills);
    }
};

// One skill of the tree, bought with skill points once its prerequisites have a level.
struct VipSkills {
    std::string skillName;
    int picIndex = 0;
    // The level sits in the same entry as maxLevel and upgradeNeed, so JSON that replaces the row
    // list replaces all of them together.
    int skillLevel = 0;
    int maxLevel = 0;
    // Reading accepts any whole number that fits an int for both prerequisites, so code using them
    // as positions must check the range itself.
    int prepositionSkillIndex1 = 0;
    int prepositionSkillIndex2 = 0;
    int upgradeNeed = 0;
    // The enclosing entry starts fresh, so a unit absent from the JSON becomes Percentage and an
    // absent skillType becomes FishValue.
    SkillData skillData;

    bool operator==(const VipSkills&) const = default;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("skillName", self.skillName);
        visit("picIndex", self.picIndex);
        visit("skillLevel", self.skillLevel);
        visit("maxLevel", self.maxLevel);
        visit("prepositionSkillIndex1", self.prepositionSkillIndex1);
        visit("prepositionSkillIndex2", self.prepositionSkillIndex2);
        visit("upgradeNeed", self.upgradeNeed);
        visit("skillData", self.skillData);
    }
};

// One row of the tree.
struct VipSkillsDataContent {
    std::string describe;
    // Rows may differ in length. The language check adds them up, so rows of 3 and 4 skills give a
    // vipSkills count of 7.
    std::vector<VipSkills> vipSkillsData;

    bool operator==(const VipSkillsDataContent&) const = default;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("describe", self.describe);
        visit("vipSkillsData", self.vipSkillsData);
    }
};

struct VipData {
    int vipLevel = 0;
    int experienceValue = 0;
    int skillsCount = 0;  // unspent skill points
    int upgradeNeedExperienceValue = 0;
    // Its size is also the vipLevels count handed to the language check, so adding a level can
    // raise the number of texts a table needs.
    std::vector<VipLevelSkill> vipLevelSkillsList;
    std::vector<VipSkillsDataContent> vipSkillsDataContent;

    bool operator==(const VipData&) const = default;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("vipLevel", self.vipLevel);
        visit("experienceValue", self.experienceValue);
        visit("skillsCount", self.skillsCount);
        visit("upgradeNeedExperienceValue", self.upgradeNeedExperienceValue);
        visit("vipLevelSkillsList", self.vipLevelSkillsList);
        visit("vipSkillsDataContent", self.vipSkillsDataContent);
    }
};

}  // namespace core
