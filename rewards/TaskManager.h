// The main task chain: progress counted from play, shown on its bag item, paid in diamonds.
#pragma once

#include "core/Manager.h"
#include "core/data/GameEnums.h"

namespace engine {
class Node;
}

namespace rewards {

class TaskManager : public core::Manager {
  public:
    explicit TaskManager(core::Game& game) : core::Manager(game) {}

    // Counts progress of a kind: the always-tracked kinds whatever the current task,
    // the others only while the current task is of that kind. maxLevel is the new
    // level for MemberLevel and UpgradeBoatLevel, else the amount (1).
    void AddTaskProgress(core::TaskType type, int maxLevel);
    // The progress bar, badge and finish state of the current task.
    void RefreshTaskProgress() {}
    // The badge on the task's bag item.
    void InitTaskData(engine::Node* /*taskPanel*/) {}
};

}  // namespace rewards
