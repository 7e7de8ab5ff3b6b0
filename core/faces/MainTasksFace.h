// Progress toward the main task chain (rewards/TaskManager), for the catch and the boat screens.
#pragma once

#include "core/data/GameEnums.h"

namespace core {

class MainTasksFace {
  public:
    // Counts `value` toward the current main task when it is of `type`.
    virtual void AddTaskProgress(TaskType type, int value) = 0;

  protected:
    ~MainTasksFace() = default;
};

}  // namespace core
