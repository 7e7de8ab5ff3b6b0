// What the sea-progress bar needs of the sea: the price of the next sea point. The sea
// manager implements it (progression/SeaManager.h).
#pragma once

#include "core/money/Money.h"

namespace core {

class SeaPriceFace {
  public:
    // The next sea point's price after the deep-water discount; 0 when there is none.
    virtual Money GetNextPointNeedMoney() = 0;

  protected:
    ~SeaPriceFace() = default;
};

}  // namespace core
