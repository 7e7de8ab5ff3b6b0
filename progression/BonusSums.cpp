/*
 * Feeds the skill entries of four sources in the game data to GameManager::AddSkillValue, with a
 * level as the multiplier. Nothing here clears earlier totals, so each sum should run once per
 * rebuild.
 */
#include "progression/BonusSums.h"

#include "core/GameManager.h"

namespace progression {

void SumBoatSkills(core::GameManager& gameManager) {
    for (const auto& boatSkill : gameManager.gameData.boatData.boatSkills) {
        if (boatSkill.level == 0) continue;
        for (const auto& entry : boatSkill.skill) {
            gameManager.AddSkillValue(entry, boatSkill.level, true);
        }
    }
}

void SumMemberSkills(core::GameManager& gameManager) {
    for (const auto& member : gameManager.gameData.membersData.memberData) {
        if (member.level == 0) continue;
        for (const auto& entry : member.memberSkills) {
            gameManager.AddSkillValue(entry, member.level, true);
        }
    }
}

void SumEquipmentSkills(core::GameManager& gameManager, const std::vector<int>& equipment) {
    const auto& goods = gameManager.gameData.goodsData.goodsList;
    for (const int index : equipment) {
        // The indexes are positions in the goods list as it is now; with 12 goods, an index of 12
        // or -1 is skipped instead of read out of bounds.
        if (index < 0 || index >= static_cast<int>(goods.size())) continue;
        const auto& good = goods[static_cast<std::size_t>(index)];
        for (const auto& entry : good.skills) gameManager.AddSkillValue(entry, good.level, true);
    }
}

void SumVipSkills(core::GameManager& gameManager) {
    const auto& vip = gameManager.gameData.vipData;
    for (const auto& row : vip.vipSkillsDataContent) {
        for (const auto& skill : row.vipSkillsData) {
            gameManager.AddSkillValue(skill.skillData, skill.skillLevel, true);
        }
    }
    // Levels add up: at VIP level 3 the entries needing 1, 2 and 3 each count once. The loop skips
    // and never stops early, so the list needs no order.
    for (const auto& levelSkill : vip.vipLevelSkillsList) {
        if (levelSkill.needVipLevel > vip.vipLevel) continue;
        for (const auto& entry : levelSkill.skills) gameManager.AddSkillValue(entry, 1, true);
    }
}

}  // namespace progression
