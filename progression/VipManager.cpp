#include "progression/VipManager.h"

#include "core/GameManager.h"
#include "progression/BonusSums.h"

namespace progression {

void VipManager::StatisticalVipSkills() {
    if (auto* gameManager = core::GameManager::instance) SumVipSkills(*gameManager);
}

}  // namespace progression
