#include "progression/BoatMemberManager.h"

#include "core/GameManager.h"
#include "progression/BonusSums.h"

namespace progression {

void BoatMemberManager::StatisticalAllMemberSkills() {
    if (auto* gameManager = core::GameManager::instance) SumMemberSkills(*gameManager);
}

}  // namespace progression
