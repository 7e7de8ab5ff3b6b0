// GameManager: the bonus totals every income passes through. The sources that feed
// them and the prices shown from them are the features' (core::BonusSourcesFace).
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/faces/BonusSourcesFace.h"

namespace core {

void GameManager::ClearBoatSkillsAddition() {
    gameData.boatData.addition = Addition{};
    if (bonusSources_ == nullptr) bonusSources_ = &game_.Get<BonusSourcesFace>();
    bonusSources_->SumAllSources();
}

void GameManager::AddBoatAddition(SkillType type, float value, bool isInit) {
    float* total = gameData.boatData.addition.Total(type);
    if (total == nullptr) return;
    *total += value;
    // Start-up sums show nothing but the sea offer's price again (a deep-water discount):
    // the other entries of a rebuild, dozens of them, pass without a call.
    if (isInit && type != SkillType::ReduceDeepWaterCost) return;
    if (bonusSources_ == nullptr) bonusSources_ = &game_.Get<BonusSourcesFace>();
    bonusSources_->TotalChanged(type, isInit);
}

void GameManager::AddSkillValue(const SkillData& data, int level, bool isInit) {
    // A Percentage entry of 5 at level 3 adds 0.05 x 3 = 0.15; the same entry in another unit adds
    // 15.
    const float perLevel =
        data.unit == SkillValueUnit::Percentage ? data.value / 100.0f : data.value;
    AddBoatAddition(data.skillType, perLevel * static_cast<float>(level), isInit);
}

}  // namespace core
