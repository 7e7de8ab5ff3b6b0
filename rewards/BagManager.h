// The bag of reward items at the edge of the screen: deferred rewards that open their dialog on a
// tap. Every item is a record of the saved model's bag list, in list order, top to bottom.
#pragma once

#include <vector>

#include "core/Manager.h"
#include "core/data/GameEnums.h"

namespace rewards {

class BagManager : public core::Manager {
  public:
    explicit BagManager(core::Game& game) : core::Manager(game) {}

    // Appends an item of a kind to the bag list with its details (which ones are used
    // depends on the kind: the fish book entry for Book, the multiple for IncomeDouble,
    // the member for Member, the boost for AdsGain), dates it, and saves the model.
    void AddBagData(core::BagItemType type, core::FishBookType fishBookType, int bookIndex,
                    int multiple, int memberIndex, bool gainTakeEffect, core::GainType gainType);
    // Builds the on-screen items of the saved list.
    void InitBagData() {}
    // Slides every on-screen item to its place after a removal.
    void RefreshListPos() {}
    // The ad buttons of the money-box and diamond-box dialogs.
    void RefreshMoneyBoxDialogAdsStates() {}
    void RefreshDiamondsBoxAdsBtnStates(bool /*isReceive*/) {}
    // Whether an ad-gain offer or boost is in the bag.
    bool IsHaveAdsGain() const { return isHaveAdsGain; }

    // The multiples a money package draws from (scene value).
    std::vector<int> moneyBoxMultiple{1};
    bool isHaveAdsGain = false;
};

}  // namespace rewards
