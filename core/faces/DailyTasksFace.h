// Progress toward today's tasks (rewards/DailyTasksManager), for the catch and the boat screens.
#pragma once

#include "core/data/GameEnums.h"

namespace core {

class DailyTasksFace {
  public:
    // Counts `num` toward today's task of `type`.
    virtual void AddTaskProgress(DailyTaskType type, int num) = 0;

  protected:
    ~DailyTasksFace() = default;
};

}  // namespace core
