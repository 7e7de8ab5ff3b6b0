// The rebuild of the bonus totals and the prices a changed total shows again: what the
// totals need of the progression managers, behind core::BonusSourcesFace. GameManager
// keeps the totals and their arithmetic (ClearBoatSkillsAddition, AddBoatAddition);
// the sums of each source are in BonusSums.h. Main thread only.
#pragma once

#include "core/Manager.h"
#include "core/faces/BonusSourcesFace.h"

namespace progression {

class BonusTotals : public core::Manager, public core::BonusSourcesFace {
  public:
    // Provides itself as the game's core::BonusSourcesFace.
    explicit BonusTotals(core::Game& game);

    // The boat skills, the crew, the equipped goods and the VIP skills, then the sea offer's
    // price (the sum may have dropped a deep-water discount: a return clears the boat skills).
    void SumAllSources() override;
    // A deep-water discount rewrites the sea offer's price at once, start-up sums included;
    // after a purchase (not isInit) the boat-skill prices or the sea points are shown again.
    void TotalChanged(core::SkillType type, bool isInit) override;
};

}  // namespace progression
