// Floating money, diamond and equipment boxes, and the opening of equipment boxes.
#pragma once

#include "core/Manager.h"

namespace rewards {

class BoxManager : public core::Manager {
  public:
    explicit BoxManager(core::Game& game) : core::Manager(game) {}

    // Opens a box of a level (0, 1, 2) bought for diamonds in the shop.
    void ShowOpenBoxPanel(int /*level*/) {}
    // Opens a box of a level already paid for (bag item, treasure).
    void ShowOpenBoxPanelNoDiamond(int /*level*/) {}
    // One tap on the box being opened: hands out the next good.
    void OpenBox() {}
};

}  // namespace rewards
