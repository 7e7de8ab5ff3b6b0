// The VIP level grown by watched ads, its level rewards and the VIP skill tree.
#pragma once

#include "core/Manager.h"

namespace progression {

class VipManager : public core::Manager {
  public:
    explicit VipManager(core::Game& game) : core::Manager(game) {}
};

}  // namespace progression
