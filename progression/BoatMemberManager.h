// The crew: members unlocked by deep water, hired and upgraded for diamonds, and the automatic
// fishers they bring.
#pragma once

#include "core/Manager.h"

namespace progression {

class BoatMemberManager : public core::Manager {
  public:
    explicit BoatMemberManager(core::Game& game) : core::Manager(game) {}
};

}  // namespace progression
