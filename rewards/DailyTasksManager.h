// The daily tasks: four goals (catch fish, spin the wheel, upgrade boat skills, and a last one
// that counts the other three received), renewed at the first start on each new calendar day.
// The list is the record "TaskData" of the record store, not part of the saved model; before
// anything is stored it is the scene's list (content/scene.json). Rows 0 to 2 can be skipped by
// watching a rewarded ad. A reminder mark on the daily-task button shows while a finished goal
// waits to be received. Main thread only.
#pragma once

#include <vector>

#include <cstdint>
#include <memory>

#include "ads/AdRegistration.h"
#include "core/Manager.h"
#include "core/data/DailyRecords.h"
#include "core/faces/DailyTasksFace.h"
#include "engine/scene/Node.h"

namespace rewards {

class DailyTasksManager : public core::Manager, public core::DailyTasksFace {
  public:
    explicit DailyTasksManager(core::Game& game);
    ~DailyTasksManager() override;

    // Reads the stored list (the scene's list when none), finds the dialog and
    // the reminder mark, registers the script operations.
    void Awake() override;
    // Renews the list on a new day and shows the reminder mark.
    void Start() override;

    // The stored list over the scene's list.
    void LoadTaskData();
    // Writes the list to the record store.
    void SaveTaskData();
    // A new calendar day (UTC+8) since refreshTime renews the list; the same day keeps it.
    void InitTaskData();
    // A fresh day: refreshTime = time (Unix seconds), every item back to no progress, nothing
    // received; saves.
    void ResetTaskData(std::int64_t time);
    // Adds num to the first item of a kind, up to its target, and saves. An already finished
    // item of the kind ends the walk.
    void AddTaskProgress(core::DailyTaskType type, int num) override;
    // The record's isFinish: every item finished.
    void CheckAllTaskFinish();
    // The reminder mark shows exactly while some item is finished and not received.
    void CheckRemind();
    // Fills the daily-task dialog: title, message and one row per item.
    void InitTaskDialogData();
    // Pays the item at `position` and marks it received; rows 0 to 2 count for the last one.
    // An item already received, or a position outside the list, does nothing.
    void ReceiveTaskForPosition(int position);
    // Asks for a rewarded ad to skip the item at `position`; nothing without a loaded ad.
    void SkipTaskForPosition(int position);
    // The skip ad was watched: the item is received.
    void LookAdsGetTaskRewardCallback();

    // Whether the reminder mark should show now.
    bool IsRemind() const;

    core::DailyTaskData taskData;
    engine::NodeHandle remind;          // the mark on the daily-task button
    engine::NodeHandle dailyTaskPanel;  // the dialog
    int lookAdsPosition = 0;            // the item being skipped by ad

  private:
    engine::Node* RowContent() const;
    void RegisterOperations();

    std::unique_ptr<engine::Node> rowTemplate_;
    std::vector<ads::AdRegistration> adUses_;  // our ad purposes, registered while we live
};

}  // namespace rewards
