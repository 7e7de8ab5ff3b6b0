// What the game manager needs of the bag: an item of a kind put in with the default
// details (the floating boxes and bottles, the new game's first task). The bag
// implements it (rewards/BagManager.h).
#pragma once

#include "core/data/GameEnums.h"

namespace core {

class BagFace {
  public:
    // Appends an item of the kind with no book entry, member or boost, shows it and saves.
    virtual void AddBagItem(BagItemType type) = 0;

  protected:
    ~BagFace() = default;
};

}  // namespace core
