// The VIP level grown by watched ads, its level rewards and the VIP skill tree.
#pragma once

#include "core/Manager.h"

namespace progression {

class VipManager : public core::Manager {
  public:
    explicit VipManager(core::Game& game) : core::Manager(game) {}

    // Adds every tree skill times its level, and the entries of every VIP level
    // reached, to the bonus totals.
    void StatisticalVipSkills();
    void RefreshVipText() {}
};

}  // namespace progression
