// Floating money, diamond and equipment boxes, and the opening of equipment boxes.
#pragma once

#include "core/Manager.h"

namespace rewards {

class BoxManager : public core::Manager {
  public:
    explicit BoxManager(core::Game& game) : core::Manager(game) {}
};

}  // namespace rewards
