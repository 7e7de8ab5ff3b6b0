// Spawns fish without pause: single fish at a steady rate, a shoal every few minutes, and the boss
// of the sea point.
#pragma once

#include "core/Manager.h"

namespace fishing {

class FishCreaterManager : public core::Manager {
  public:
    explicit FishCreaterManager(core::Game& game) : core::Manager(game) {}
};

}  // namespace fishing
