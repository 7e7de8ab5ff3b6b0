/*
 * Runs the bonus sums of four progression managers in a fixed order, and passes a changed total on
 * to the screens whose prices depend on it. The managers are looked up at each call, so the
 * constructor needs none of them.
 */
#include "progression/BonusTotals.h"

#include "core/Game.h"
#include "progression/BoatMemberManager.h"
#include "progression/BoatSkillsManager.h"
#include "progression/GoodsManager.h"
#include "progression/SeaManager.h"
#include "progression/VipManager.h"

namespace progression {

BonusTotals::BonusTotals(core::Game& game) : core::Manager(game) {
    game.Provide<core::BonusSourcesFace>(*this);
}

void BonusTotals::SumAllSources() {
    // The sources add to the totals and nothing here clears them, so a second run without a reset
    // would count a level 3 skill as 6.
    game_.Get<BoatSkillsManager>().StatisticsBoatSkillsData();
    game_.Get<BoatMemberManager>().StatisticalAllMemberSkills();
    game_.Get<GoodsManager>().StatisticalEquipmentGoodSkills();
    game_.Get<VipManager>().StatisticalVipSkills();
    game_.Get<SeaManager>().RefreshPointMoneyData();
}

void BonusTotals::TotalChanged(core::SkillType type, bool isInit) {
    // Boat and VIP skill purchases add their entries as start-up sums do (isInit), yet the
    // sea offer must show the new price at once.
    if (type == core::SkillType::ReduceDeepWaterCost)
        game_.Get<SeaManager>().RefreshPointMoneyData();
    if (isInit) return;
    switch (type) {
        case core::SkillType::ReduceBoatUpgradeCost:
        case core::SkillType::ReduceBoatUpgrade:
            game_.Get<BoatSkillsManager>().RefreshBoatSkillsLanguageText();
            break;
        // A deep-water purchase with isInit false gets both calls: the price above, then the
        // points here.
        case core::SkillType::ReduceDeepWaterCost:
            game_.Get<SeaManager>().InitPointData();
            break;
        default:
            break;
    }
}

}  // namespace progression
