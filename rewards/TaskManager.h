// The main task chain: progress counted from play, shown on its bag item, paid in diamonds.
#pragma once

#include "core/Manager.h"

namespace rewards {

class TaskManager : public core::Manager {
  public:
    explicit TaskManager(core::Game& game) : core::Manager(game) {}
};

}  // namespace rewards
