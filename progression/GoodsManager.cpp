#include "progression/GoodsManager.h"

#include "core/GameManager.h"
#include "progression/BonusSums.h"

namespace progression {

void GoodsManager::InitData() {
    equipmentData.clear();
    bagData.clear();
    auto* gameManager = core::GameManager::instance;
    if (gameManager == nullptr) return;
    const auto& goods = gameManager->gameData.goodsData.goodsList;
    for (std::size_t i = 0; i < goods.size(); ++i) {
        (goods[i].isEquipment ? equipmentData : bagData).push_back(static_cast<int>(i));
    }
}

void GoodsManager::StatisticalEquipmentGoodSkills() {
    InitData();
    if (auto* gameManager = core::GameManager::instance) {
        SumEquipmentSkills(*gameManager, equipmentData);
    }
}

const core::GoodsDetails* GoodsManager::Good(int index) const {
    auto* gameManager = core::GameManager::instance;
    if (gameManager == nullptr) return nullptr;
    const auto& goods = gameManager->gameData.goodsData.goodsList;
    if (index < 0 || index >= static_cast<int>(goods.size())) return nullptr;
    return &goods[static_cast<std::size_t>(index)];
}

}  // namespace progression
