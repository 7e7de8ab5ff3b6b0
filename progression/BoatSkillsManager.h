// Boat levels and boat skills bought with money, and the quick upgrade that picks the purchase.
#pragma once

#include "core/Manager.h"

namespace progression {

class BoatSkillsManager : public core::Manager {
  public:
    explicit BoatSkillsManager(core::Game& game) : core::Manager(game) {}
};

}  // namespace progression
