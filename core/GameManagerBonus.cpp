// GameManager: the bonus totals every income passes through.
#include "core/Game.h"
#include "core/GameManager.h"
#include "progression/BoatMemberManager.h"
#include "progression/BoatSkillsManager.h"
#include "progression/GoodsManager.h"
#include "progression/SeaManager.h"
#include "progression/VipManager.h"

namespace core {

void GameManager::ClearBoatSkillsAddition() {
    gameData.boatData.addition = Addition{};
    game_.Get<progression::BoatSkillsManager>().StatisticsBoatSkillsData();
    game_.Get<progression::BoatMemberManager>().StatisticalAllMemberSkills();
    game_.Get<progression::GoodsManager>().StatisticalEquipmentGoodSkills();
    game_.Get<progression::VipManager>().StatisticalVipSkills();
    // The sum may have dropped a deep-water discount (a return clears the boat skills).
    game_.Get<progression::SeaManager>().RefreshPointMoneyData();
}

void GameManager::AddBoatAddition(SkillType type, float value, bool isInit) {
    float* total = gameData.boatData.addition.Total(type);
    if (total == nullptr) return;
    *total += value;
    // Boat and VIP skill purchases add their entries as start-up sums do (isInit), yet the
    // sea offer must show the new price at once.
    if (type == SkillType::ReduceDeepWaterCost)
        game_.Get<progression::SeaManager>().RefreshPointMoneyData();
    if (isInit) return;
    switch (type) {
        case SkillType::ReduceBoatUpgradeCost:
        case SkillType::ReduceBoatUpgrade:
            game_.Get<progression::BoatSkillsManager>().RefreshBoatSkillsLanguageText();
            break;
        case SkillType::ReduceDeepWaterCost:
            game_.Get<progression::SeaManager>().InitPointData();
            break;
        default:
            break;
    }
}

void GameManager::AddSkillValue(const SkillData& data, int level, bool isInit) {
    const float perLevel =
        data.unit == SkillValueUnit::Percentage ? data.value / 100.0f : data.value;
    AddBoatAddition(data.skillType, perLevel * static_cast<float>(level), isInit);
}

}  // namespace core
