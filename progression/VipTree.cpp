/*
 * Answers questions about a grid of skills straight from the record it is given, and repairs that
 * record in place; nothing is remembered between calls. Lookups by index share one bounds-checked
 * helper, so a bad index becomes a null pointer that the callers turn into a refusal, a locked
 * state or a zero level. The repair runs in a fixed order, definitions before levels and levels
 * before points, because each step relies on the values mended before it.
 */
#include "progression/VipTree.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>

#include "progression/VipExperience.h"

namespace progression {
namespace {

constexpr int kNoPrerequisite = -1;

// Data deduces as const or non-const, so one body serves both FindVipSkill overloads. The result
// points into the row's own storage and dangles once the tree is replaced or resized.
template <class Data>
auto* FindIn(Data& vip, int i, int j) {
    using Skill = std::conditional_t<std::is_const_v<Data>, const core::VipSkills, core::VipSkills>;
    // A typed null gives each return the same type, which the deduced return type requires.
    Skill* none = nullptr;
    if (i < 0 || j < 0 || static_cast<std::size_t>(i) >= vip.vipSkillsDataContent.size()) {
        return none;
    }
    auto& row = vip.vipSkillsDataContent[static_cast<std::size_t>(i)].vipSkillsData;
    if (static_cast<std::size_t>(j) >= row.size()) return none;
    return static_cast<Skill*>(&row[static_cast<std::size_t>(j)]);
}

// A definition the tree can run on: a positive maximum, a price that does not give
// points back, and a prerequisite that is none or a skill of an earlier row.
bool IsSoundSkill(const core::VipData& vip, std::size_t row, const core::VipSkills& skill) {
    if (skill.maxLevel <= 0 || skill.upgradeNeed < 0) return false;
    if (!HasVipPrerequisite(skill)) return true;
    // Requiring an earlier row rules out self-references and cycles: a skill in row 2 may name
    // rows 0 or 1, and one in row 0 can name none.
    const int p1 = skill.prepositionSkillIndex1;
    return p1 >= 0 && static_cast<std::size_t>(p1) < row &&
           FindIn(vip, p1, skill.prepositionSkillIndex2) != nullptr;
}

bool IsSoundTree(const core::VipData& vip) {
    for (std::size_t i = 0; i < vip.vipSkillsDataContent.size(); ++i) {
        for (const core::VipSkills& skill : vip.vipSkillsDataContent[i].vipSkillsData) {
            if (!IsSoundSkill(vip, i, skill)) return false;
        }
    }
    return true;
}

// An empty list passes, as an empty tree does in IsSoundTree, so MendVipData tests for emptiness
// separately.
bool IsSoundLevelList(const std::vector<core::VipLevelSkill>& list) {
    return std::all_of(list.begin(), list.end(), [](const core::VipLevelSkill& level) {
        return level.needVipLevel > 0 && !level.skills.empty();
    });
}

// Clamps value into [low, high]; a line for the report when it moved.
void Clamp(int& value, int low, int high, const char* what, std::vector<std::string>& mended) {
    const int clamped = std::clamp(value, low, high);
    if (clamped == value) return;
    mended.push_back(std::string(what) + " " + std::to_string(value) + " -> " +
                     std::to_string(clamped));
    value = clamped;
}

}  // namespace

const core::VipSkills* FindVipSkill(const core::VipData& vip, int i, int j) {
    return FindIn(vip, i, j);
}

core::VipSkills* FindVipSkill(core::VipData& vip, int i, int j) {
    return FindIn(vip, i, j);
}

bool HasVipPrerequisite(const core::VipSkills& skill) {
    // A half-set pair such as (-1, 0) counts as a prerequisite; the lookup then finds nothing and
    // the skill stays unavailable.
    return skill.prepositionSkillIndex1 != kNoPrerequisite ||
           skill.prepositionSkillIndex2 != kNoPrerequisite;
}

bool IsVipPrerequisiteMet(const core::VipData& vip, const core::VipSkills& skill) {
    if (!HasVipPrerequisite(skill)) return true;
    const core::VipSkills* prerequisite =
        FindVipSkill(vip, skill.prepositionSkillIndex1, skill.prepositionSkillIndex2);
    return prerequisite != nullptr && prerequisite->skillLevel > 0;
}

bool CanUpgradeVipSkill(const core::VipData& vip, int i, int j) {
    const core::VipSkills* skill = FindVipSkill(vip, i, j);
    return skill != nullptr && skill->skillLevel < skill->maxLevel && skill->upgradeNeed >= 0 &&
           vip.skillsCount >= skill->upgradeNeed && IsVipPrerequisiteMet(vip, *skill);
}

VipSkillState GetVipSkillState(const core::VipData& vip, int i, int j) {
    const core::VipSkills* skill = FindVipSkill(vip, i, j);
    if (skill == nullptr) return VipSkillState::Locked;
    if (skill->skillLevel > 0) return VipSkillState::Learned;
    if (IsVipPrerequisiteMet(vip, *skill) && vip.skillsCount >= skill->upgradeNeed) {
        return VipSkillState::CanLearn;
    }
    return VipSkillState::Locked;
}

int SpentVipPoints(const core::VipData& vip) {
    int spent = 0;
    for (const auto& row : vip.vipSkillsDataContent) {
        for (const core::VipSkills& skill : row.vipSkillsData) {
            // Negative levels or prices count as zero, so one bad cell cannot lower the total:
            // level 3 at price 2 adds 6, level -1 adds 0.
            spent += std::max(skill.skillLevel, 0) * std::max(skill.upgradeNeed, 0);
        }
    }
    return spent;
}

std::vector<std::string> MendVipData(core::VipData& vip, const core::VipData* shipped) {
    std::vector<std::string> mended;
    // The upper bound is the value itself, so only negatives move: 7 stays 7, -3 becomes 0.
    Clamp(vip.vipLevel, 0, std::max(vip.vipLevel, 0), "vipLevel", mended);
    Clamp(vip.experienceValue, 0, VipExperience::kLevelExperience - 1, "experienceValue", mended);
    if (vip.upgradeNeedExperienceValue <= 0) {
        const int target = shipped && shipped->upgradeNeedExperienceValue > 0
                               ? shipped->upgradeNeedExperienceValue
                               : VipExperience::kLevelExperience;
        // Equal bounds make Clamp an assignment that also reports the change.
        Clamp(vip.upgradeNeedExperienceValue, target, target, "upgradeNeedExperienceValue", mended);
    }

    if (shipped && !shipped->vipLevelSkillsList.empty() &&
        IsSoundLevelList(shipped->vipLevelSkillsList) &&
        (vip.vipLevelSkillsList.empty() || !IsSoundLevelList(vip.vipLevelSkillsList))) {
        vip.vipLevelSkillsList = shipped->vipLevelSkillsList;
        mended.emplace_back("vipLevelSkillsList from the shipped content");
    }

    if (shipped && !shipped->vipSkillsDataContent.empty() && IsSoundTree(*shipped) &&
        (vip.vipSkillsDataContent.empty() || !IsSoundTree(vip))) {
        // The shipped definitions, with the levels the save holds at the same places.
        std::vector<core::VipSkillsDataContent> tree = shipped->vipSkillsDataContent;
        // The saved levels are still read from the old tree here, so the new one is built apart
        // and moved in only after the loop.
        for (std::size_t i = 0; i < tree.size(); ++i) {
            for (std::size_t j = 0; j < tree[i].vipSkillsData.size(); ++j) {
                const core::VipSkills* saved =
                    FindVipSkill(vip, static_cast<int>(i), static_cast<int>(j));
                tree[i].vipSkillsData[j].skillLevel = saved ? saved->skillLevel : 0;
            }
        }
        vip.vipSkillsDataContent = std::move(tree);
        mended.emplace_back("vipSkillsDataContent from the shipped content");
    }
    for (auto& row : vip.vipSkillsDataContent) {
        for (core::VipSkills& skill : row.vipSkillsData) {
            // The inner max keeps the upper bound from falling below 0, which std::clamp requires.
            // Levels carried over above are limited here too: a saved 9 under a maximum of 5
            // becomes 5.
            Clamp(skill.skillLevel, 0, std::max(skill.maxLevel, 0), "skillLevel", mended);
        }
    }

    if (vip.skillsCount < 0) {
        // Each VIP level counts as one point earned. Level 10 with 6 spent leaves 4; with 12 spent
        // it leaves 0.
        const int earned = std::max(vip.vipLevel - SpentVipPoints(vip), 0);
        Clamp(vip.skillsCount, earned, earned, "skillsCount", mended);
    }
    return mended;
}

}  // namespace progression
