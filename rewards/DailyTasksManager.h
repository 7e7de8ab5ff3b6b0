// The daily tasks, renewed on each new calendar day.
#pragma once

#include "core/Manager.h"

namespace rewards {

class DailyTasksManager : public core::Manager {
  public:
    explicit DailyTasksManager(core::Game& game) : core::Manager(game) {}
};

}  // namespace rewards
