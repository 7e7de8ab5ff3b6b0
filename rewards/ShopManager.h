// The shop: the lucky wheel and its income multiple, and equipment boxes bought for diamonds.
#pragma once

#include <vector>

#include "core/Manager.h"

namespace rewards {

class ShopManager : public core::Manager {
  public:
    explicit ShopManager(core::Game& game) : core::Manager(game) {}

    // The wheel's income multiple every income is multiplied by; 1 while none runs.
    int TurntableMultiple() const { return turntableMultiple; }
    // The box prices after a diamond change.
    void RefreshGoodBoxDiamondData() {}
    // The wheel's watch-an-ad button.
    void RefreshLookAdsBtn() {}
    void RefreshShopLanguageText() {}

    int turntableMultiple = 1;
    std::vector<int> boxNeedMoney;  // diamonds per box level
};

}  // namespace rewards
