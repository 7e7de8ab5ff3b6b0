// Drifting bottles with map fragments, and the treasure that the complete map opens.
#pragma once

#include "core/Manager.h"
#include "engine/scene/Node.h"

namespace rewards {

class TreasureHuntManager : public core::Manager {
  public:
    explicit TreasureHuntManager(core::Game& game) : core::Manager(game) {}

    // After a move to another sea point: whether a drifting bottle appears there.
    void CheckSeaCreateBottle() {}

    engine::NodeHandle driftingBottle;  // the bottle drifting now, if any
};

}  // namespace rewards
