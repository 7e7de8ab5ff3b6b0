// The daily tasks, renewed on each new calendar day. The list is the record "TaskData" of the
// record store, not part of the saved model.
#pragma once

#include <cstdint>

#include "core/Manager.h"
#include "core/data/DailyRecords.h"

namespace rewards {

class DailyTasksManager : public core::Manager {
  public:
    explicit DailyTasksManager(core::Game& game) : core::Manager(game) {}

    // Reads the stored list.
    void Awake() override;
    // Adds num to the first unfinished item of a kind, up to its target, and saves.
    // An already finished item of the kind ends the walk.
    void AddTaskProgress(core::DailyTaskType type, int num);
    // A fresh day: refreshTime = time (Unix seconds), every item back to no
    // progress, nothing received; saves.
    void ResetTaskData(std::int64_t time);
    // Writes the list to the record store.
    void SaveTaskData();
    void CheckAllTaskFinish();
    void CheckRemind() {}

    core::DailyTaskData taskData;
};

}  // namespace rewards
