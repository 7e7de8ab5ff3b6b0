// The main task chain: progress counted from play, shown on the badge of the Task bag item and in
// the task dialog, paid in diamonds one task after another. The chain and the current index are
// part of the saved model (taskData); the progress counters are preferences, so they survive a
// restart without a model save.
//
// Two families of counters: the per-task kinds (fish caught, skill upgrades, a move deeper, wheel
// spins, boat upgrades) count only while a task of that kind is current and start from 0 for the
// next task; the always-tracked kinds (fish experience, crew, stars, levels ...) follow play all
// the time, so such a task can be complete the moment it becomes current. Main thread only.
#pragma once

#include <vector>

#include "ads/AdRegistration.h"
#include "core/Manager.h"
#include "core/data/GameEnums.h"
#include "core/data/TaskData.h"
#include "core/faces/MainTasksFace.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Owner.h"

namespace rewards {

class TaskManager : public core::Manager, public core::MainTasksFace {
  public:
    explicit TaskManager(core::Game& game);
    ~TaskManager() override;

    // Adds the progress bar and reward line to the task dialog, binds its receive
    // button and registers the script operations.
    void Awake() override;
    // Takes the bag's first item as taskIcon and its badge as task (the bag is built by now),
    // and shows the current task on it.
    void Start() override;

    // Counts progress of a kind: the always-tracked kinds whatever the current task, the others
    // only while the current task is of that kind. maxLevel is the new level for MemberLevel and
    // UpgradeBoatLevel, else the amount (1).
    void AddTaskProgress(core::TaskType type, int maxLevel) override;
    // What the player has done towards a task of this kind (compare with its targetNum).
    int GetTaskProgressNum(const core::TaskDetail& taskDetail) const;
    // The progress bar, badge and finish state of the current task; marks it finished (and
    // saves) once its goal is met.
    void RefreshTaskProgress();
    // The badge on the task's bag item: the task number until the dialog was opened, then the
    // percentage, and the finish mark once the goal is met. The bag item itself (holding a
    // "taskBadge") is taken as its badge, the task dialog as the dialog opening. nullptr does
    // nothing.
    void InitTaskData(engine::Node* taskPanel);
    // Fills the task dialog for the current task and marks it looked at. position is the bag
    // position of the item that opened it.
    void InitTaskDialogData(engine::Node* taskPanel, int position);
    // The dialog's receive button: an interstitial first when one is loaded (the reward follows
    // its close), else the reward at once.
    void ReceiveTaskReward();
    // Pays the current task when it is finished and moves on to the next one; after the last,
    // the Task item leaves the bag. Does nothing for a task not finished or already paid.
    void ReceiveTaskCallback();
    // The per-task counters back to nothing.
    void ClearTaskNum();

    // The current task, or nullptr (an empty chain, or an index a damaged save left outside it).
    const core::TaskDetail* CurrentTask() const;
    // True once the last task of the chain has been paid.
    bool IsChainOver() const;
    // The badge text for a progress of a against a goal of n: the whole percentage while a < n.
    static std::string ProgressPercentText(int a, int n);

    engine::NodeHandle taskIcon;   // the bag's first item, while it is the Task item
    engine::NodeHandle task;       // its badge
    engine::NodeHandle taskPanel;  // the task dialog

  private:
    core::TaskData& Data() const;
    core::TaskDetail* Current();
    void AttachDialogDetail();
    void RegisterOperations();
    // taskIcon and task from the bag column's first item.
    void FindTaskIcon();

    engine::LifeToken life_;                   // ends our delayed calls when the manager goes
    std::vector<ads::AdRegistration> adUses_;  // our ad purposes, registered while we live
};

}  // namespace rewards
