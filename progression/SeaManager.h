// The sea points: the move to the next, deeper point, the sea colour, the fish book's data and the
// return to the first sea for fish experience.
#pragma once

#include "core/Manager.h"

namespace progression {

class SeaManager : public core::Manager {
  public:
    explicit SeaManager(core::Game& game) : core::Manager(game) {}
};

}  // namespace progression
