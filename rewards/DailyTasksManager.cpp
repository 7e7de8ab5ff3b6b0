#include "rewards/DailyTasksManager.h"

#include <algorithm>

#include "core/data/RecordJson.h"
#include "core/prefs/Key.h"
#include "core/records/Records.h"

namespace rewards {

void DailyTasksManager::Awake() {
    const auto stored = core::Records().Get(core::Key::TaskData);
    if (stored.is_object()) core::OverlayRecordJson(taskData, stored, core::Key::TaskData);
}

void DailyTasksManager::AddTaskProgress(core::DailyTaskType type, int num) {
    for (auto& item : taskData.data) {
        if (item.type != type) continue;
        if (item.isFinish) break;
        item.progress += num;
        if (item.progress >= item.targetNum) {
            item.progress = item.targetNum;
            item.isFinish = true;
            CheckAllTaskFinish();
            CheckRemind();
        }
        SaveTaskData();
    }
}

void DailyTasksManager::ResetTaskData(std::int64_t time) {
    taskData.refreshTime = time;
    taskData.isReceiveReward = false;
    taskData.isFinish = false;
    for (auto& item : taskData.data) {
        item.progress = 0;
        item.isReceive = false;
        item.isFinish = false;
    }
    SaveTaskData();
}

void DailyTasksManager::SaveTaskData() {
    core::Records().Set(core::Key::TaskData, core::RecordToJson(taskData));
}

void DailyTasksManager::CheckAllTaskFinish() {
    taskData.isFinish = std::all_of(taskData.data.begin(), taskData.data.end(),
                                    [](const core::DailyTaskItem& item) { return item.isFinish; });
}

}  // namespace rewards
