// The shop: the lucky wheel and its income multiple, and equipment boxes bought for diamonds.
#pragma once

#include "core/Manager.h"

namespace rewards {

class ShopManager : public core::Manager {
  public:
    explicit ShopManager(core::Game& game) : core::Manager(game) {}
};

}  // namespace rewards
