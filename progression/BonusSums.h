// The sums of each bonus source into the totals: the boat skills, the crew, the
// equipped goods and the VIP tree. The owning managers call these; the rebuild of
// the totals (GameManager::ClearBoatSkillsAddition) calls them in that order. Every
// entry goes through GameManager::AddSkillValue with isInit true, so nothing on
// screen is refreshed. Main thread only.
#pragma once

#include <vector>

namespace core {
class GameManager;
}

namespace progression {

// Every entry of every boat skill whose level is not 0, times that level.
void SumBoatSkills(core::GameManager& gameManager);
// Every entry of every member whose level is not 0 (hired or not), times that level.
void SumMemberSkills(core::GameManager& gameManager);
// Every entry of the goods at the given indexes of the goods list, times the good's level.
void SumEquipmentSkills(core::GameManager& gameManager, const std::vector<int>& equipment);
// Every tree skill times its level, then the entries of every VIP level reached.
void SumVipSkills(core::GameManager& gameManager);

}  // namespace progression
