// What the catch, the crew and the game manager need of the bag: put an item in, take one
// out, and say that a dialog holds the bag's tapped item. The bag (rewards/BagManager)
// provides it.
#pragma once

#include "core/data/GameEnums.h"

namespace core {

class BagFace {
  public:
    // Appends an item of a kind with its details (the fish book entry for Book, the member
    // for Member, ...), shows it and saves the model.
    virtual void AddBagData(BagItemType type, FishBookType fishBookType, int bookIndex,
                            int multiple, int memberIndex, bool gainTakeEffect,
                            GainType gainType) = 0;
    // Appends an item of the kind with no book entry, member or boost, shows it and saves
    // (the floating boxes and bottles, the new game's first task).
    virtual void AddBagItem(BagItemType type) = 0;
    // Removes the item at `position` now; false when there is none.
    virtual bool RemoveBagItemForPosition(int position) = 0;
    // Whether a dialog opened from the bag holds its item (the bag waits until it closes).
    virtual void SetIsShowRightItemDialog(bool value) = 0;

  protected:
    ~BagFace() = default;
};

}  // namespace core
