// What the bonus totals need of the features that feed them: the rebuild sums every
// source again, and a changed total refreshes the prices shown from it. The
// progression feature implements it (progression/BonusTotals.h); GameManager calls it
// from ClearBoatSkillsAddition and AddBoatAddition.
#pragma once

#include "core/data/GameEnums.h"

namespace core {

class BonusSourcesFace {
  public:
    // Adds every source into the totals just set to 0 (boat skills, crew, equipped goods,
    // VIP tree and levels, in that order), then shows the prices that read them again.
    virtual void SumAllSources() = 0;
    // A total of this kind changed. Unless isInit, the screens that show prices from it are
    // refreshed; some prices are rewritten even then.
    virtual void TotalChanged(SkillType type, bool isInit) = 0;

  protected:
    ~BonusSourcesFace() = default;
};

}  // namespace core
