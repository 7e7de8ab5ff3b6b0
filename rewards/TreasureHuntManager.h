// Drifting bottles with map fragments, and the treasure that the complete map opens.
#pragma once

#include "core/Manager.h"

namespace rewards {

class TreasureHuntManager : public core::Manager {
  public:
    explicit TreasureHuntManager(core::Game& game) : core::Manager(game) {}
};

}  // namespace rewards
