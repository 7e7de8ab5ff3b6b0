// The bag of reward items at the edge of the screen: deferred rewards that open their dialog on a
// tap.
#pragma once

#include "core/Manager.h"

namespace rewards {

class BagManager : public core::Manager {
  public:
    explicit BagManager(core::Game& game) : core::Manager(game) {}
};

}  // namespace rewards
