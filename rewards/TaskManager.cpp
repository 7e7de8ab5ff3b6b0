/*
 * Turns play events into progress on the current task, shows that progress on the bag badge and in
 * the dialog, and pays diamonds once the goal is met. An event enters through AddTaskProgress,
 * which writes preference counters; RefreshTaskProgress reads them back through
 * GetTaskProgressNum, sets isFinish and redraws. ReceiveTaskCallback then pays, moves the index on
 * and clears the per-task counters. The chain and its index live in GameManager's gameData, so
 * changes to them here are followed by SaveGameData. The views are reached through handles that
 * may be empty, and the counting goes on without them.
 */
#include "rewards/TaskManager.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "ads/AdTypes.h"
#include "ads/AdsManager.h"
#include "core/AppServices.h"
#include "core/AudioManager.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "core/base/BaseUtils.h"
#include "core/prefs/Key.h"
#include "core/prefs/PlayerPrefsUtils.h"
#include "engine/core/Log.h"
#include "engine/scene/Button.h"
#include "engine/scene/LayoutLoader.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Slider.h"
#include "engine/scene/Text.h"
#include "engine/script/OperationRegistry.h"
#include "engine/tasks/TaskRunner.h"
#include "rewards/BagManager.h"
#include "ui/GuideManager.h"
#include "ui/StoryManager.h"
#include "ui/UiManager.h"

namespace rewards {
namespace {

using core::Key;
using core::PlayerPrefsUtils;
using core::TaskType;

// Where the dialog's pieces sit below taskPanel.
constexpr const char* kTitlePath = "content/header/title";
constexpr const char* kMessagePath = "content/body/message";
constexpr const char* kBodyPath = "content/body";
constexpr const char* kProgressPath = "content/body/taskDetail/progress";
constexpr const char* kRewardPath = "content/body/taskDetail/reward";
constexpr const char* kClaimPath = "content/body/claim";
// The operation name the dialog's receive button carries in the layout.
constexpr const char* kClaimOperation = "ReceiveTask";

// The story that follows a paid task starts this long after the payment (game clock).
constexpr float kStoryDelaySeconds = 0.35f;

using engine::SetText;

// Reads and writes in two separate steps, so it relies on being called from one thread; an
// overlapping call would lose a count.
void Bump(const char* key) {
    PlayerPrefsUtils::SetInt(key, PlayerPrefsUtils::GetInt(key) + 1);
}

// Keeps the highest level reached: with 5 stored, a level of 3 changes nothing and 6 replaces it.
// An unset key counts as level 1, the same default GetTaskProgressNum reads with, so the two
// defaults must change together.
void Raise(const char* key, int level) {
    if (level > PlayerPrefsUtils::GetInt(key, 1)) PlayerPrefsUtils::SetInt(key, level);
}

}  // namespace

// Registers under the interface as well, so callers can report progress through MainTasksFace
// without knowing this class.
TaskManager::TaskManager(core::Game& game) : core::Manager(game) {
    game_.Provide<core::MainTasksFace>(*this);
}

TaskManager::~TaskManager() = default;

// Looked up anew on each call instead of being cached, so it refers to the model GameManager holds
// at that moment. The model belongs to GameManager, which is why a const method can hand out a
// mutable reference.
core::TaskData& TaskManager::Data() const {
    return game_.Get<core::GameManager>().gameData.taskData;
}

// The index comes from the save and is checked on both sides: with 12 tasks only 0 to 11 give a
// task. The pointer leads into the task vector, so don't keep it across anything that could resize
// or replace the chain.
core::TaskDetail* TaskManager::Current() {
    core::TaskData& data = Data();
    if (data.index < 0 || static_cast<std::size_t>(data.index) >= data.task.size()) return nullptr;
    return &data.task[static_cast<std::size_t>(data.index)];
}

const core::TaskDetail* TaskManager::CurrentTask() const {
    // The cast only lets the const lookup share Current's range check; Current itself changes
    // nothing.
    return const_cast<TaskManager*>(this)->Current();
}

bool TaskManager::IsChainOver() const {
    const core::TaskData& data = Data();
    // An empty chain counts as over. Returning here also keeps back() below from being called on
    // an empty vector.
    if (data.task.empty()) return true;
    // With 12 tasks this passes only for index 11. An index of -1 wraps round to 0 after the
    // addition, which can't equal the size of a non-empty chain, so it gives false.
    if (static_cast<std::size_t>(data.index) + 1 != data.task.size()) return false;
    if (!data.task.back().isFinish) return false;
    // The last task stays current once paid; what tells it apart is the Task item gone.
    const auto& bag = game_.Get<core::GameManager>().gameData.bagData.data;
    // Searches the whole bag, not just its first slot; an empty bag also counts as the Task item
    // being gone.
    return std::none_of(bag.begin(), bag.end(), [](const core::BagItemData& item) {
        return item.type == core::BagItemType::Task;
    });
}

std::string TaskManager::ProgressPercentText(int a, int n) {
    // Goals of zero or less are answered here, so the division below never divides by zero.
    if (a >= n || n <= 0) return "100%";
    // Widened to 64 bits before multiplying, because a * 100 overflows a 32-bit int from about
    // 21.5 million on. The division rounds down, so 2 of 3 gives 66% and 199 of 200 gives 99%;
    // 100% appears only when the goal is met. A negative count is shown as 0%.
    const std::int64_t percent = static_cast<std::int64_t>(std::max(a, 0)) * 100 / n;
    return std::to_string(percent) + "%";
}

// --- life ---------------------------------------------------------------------------------------

void TaskManager::Awake() {
    if (ads::AdsManager* ads = ads::AdsManager::instance) {
        // This callback pays a claim that went through an interstitial; ReceiveTaskReward shows
        // the ad under the same type, so the two must stay equal. It captures this, and the
        // registration is kept in adUses_ so that it ends with the manager.
        adUses_.push_back(ads->Register(ads::RewardAdType::ReceiveTask,
                                        {[this] { ReceiveTaskCallback(); }, {}, {}}));
    }
    if (engine::Scene* scene = game_.Context().scene) {
        if (engine::Node* panel = scene->Root().FindDeep("taskPanel")) taskPanel = panel->Handle();
    }
    // Needs taskPanel, so it follows the lookup above. It supplies the nodes that kProgressPath
    // and kRewardPath lead to.
    AttachDialogDetail();
    if (engine::Node* claim = taskPanel ? taskPanel->Find(kClaimPath) : nullptr) {
        if (auto* button = claim->GetComponent<engine::Button>()) {
            button->Bind(kClaimOperation, [this] { ReceiveTaskReward(); });
        }
    }
    RegisterOperations();
}

void TaskManager::Start() {
    // Has to come first, because it fills the task handle the next line reads. Without a Task item
    // the handle stays empty and InitTaskData returns at once.
    FindTaskIcon();
    InitTaskData(task.Get());
}

void TaskManager::AttachDialogDetail() {
    engine::Node* body = taskPanel ? taskPanel->Find(kBodyPath) : nullptr;
    // A layout that already has a taskDetail keeps it, so a second call adds no duplicate.
    if (!body || body->Find("taskDetail")) return;
    const std::string path = core::Services().contentDir + "/layout/rows/taskDetail.json";
    engine::LayoutResult loaded = engine::LoadLayoutFile(path);
    if (!loaded.Ok()) {
        // A failed load only costs the detail rows: RefreshTaskProgress skips a missing bar and
        // still checks the goal and updates the badge.
        engine::LogWarning(loaded.error ? loaded.error->ToString()
                                        : path + ": cannot be loaded; the task dialog has no bar");
        return;
    }
    // Ownership of the loaded tree passes to the dialog body here.
    body->AddChild(std::move(loaded.root));
}

void TaskManager::FindTaskIcon() {
    // Both handles are emptied first, so every early return below leaves no stale item behind and
    // later badge updates do nothing.
    taskIcon = {};
    task = {};
    const auto& bag = game_.Get<core::GameManager>().gameData.bagData.data;
    // The Task item is expected in the first bag slot, and the column's first child is taken as
    // its view. Both orders must agree, or the badge of another item would be picked up.
    if (bag.empty() || bag.front().type != core::BagItemType::Task) return;
    engine::Scene* scene = game_.Context().scene;
    if (!scene) return;
    // Either name may hold the column. ReceiveTaskCallback tests the same two names before it
    // destroys the item, so a renamed column has to change in both places.
    engine::Node* column = scene->Root().FindDeep("boxContent");
    if (!column) column = scene->Root().FindDeep("bagContent");
    if (!column || column->ChildCount() == 0) return;
    engine::Node* item = column->Child(0);
    taskIcon = item->Handle();
    engine::Node* badge = item->FindDeep("taskBadge");
    if (!badge) badge = item->FindDeep("task");
    if (badge) task = badge->Handle();
}

// --- progress -----------------------------------------------------------------------------------

void TaskManager::AddTaskProgress(TaskType type, int maxLevel) {
    const auto& book = game_.Get<core::GameManager>().gameData.bookData;
    // The first switch records always-tracked kinds before the current task is looked at. A
    // MemberLevel event with level 4 during a FishingNum task still raises the stored maximum,
    // then leaves at the type check below without a refresh.
    switch (type) {
        case TaskType::CollectFishingExperience:
            PlayerPrefsUtils::SetBool(Key::taskCollectFishingExperience, true);
            break;
        case TaskType::GoThreeSea:
            // The task reads "go to the third sea": a move from the first sea to the second
            // must not already count for it.
            if (PlayerPrefsUtils::GetInt(Key::nowPoint, 1) >= 3) {
                PlayerPrefsUtils::SetBool(Key::taskGoThreeSea, true);
            }
            break;
        // Adds one per call and ignores maxLevel.
        case TaskType::HadMember:
            Bump(Key::taskHaveMember);
            break;
        case TaskType::FishingExperience:
            // Copies the total from the book instead of adding to it, so repeated calls do no
            // harm, but the book must be updated before the event is reported. The star count
            // below works the same way.
            PlayerPrefsUtils::SetInt(Key::taskFishingExperience, book.fishExperience);
            break;
        case TaskType::CollectStars:
            PlayerPrefsUtils::SetInt(Key::taskBookStars, book.bookStars);
            break;
        case TaskType::MemberLevel:
            Raise(Key::taskMemberMaxLevel, maxLevel);
            break;
        case TaskType::UpgradeBoatLevel:
            Raise(Key::taskBoatMaxLevel, maxLevel);
            break;
        default:
            break;
    }

    const core::TaskDetail* current = CurrentTask();
    // Past this point the event is of the current task's kind. Always-tracked kinds get here too,
    // fall to the default of the second switch and go on to the refresh.
    if (!current || current->taskType != type) return;
    switch (type) {
        case TaskType::FishingNum:
            Bump(Key::taskFishNum);
            break;
        case TaskType::UpgradeBoatSkill:
            Bump(Key::taskUpgradeBoatSkill);
            break;
        case TaskType::Sea:
            PlayerPrefsUtils::SetBool(Key::taskGoNextSea, true);
            break;
        case TaskType::Turntable:
            Bump(Key::taskRotateTurntable);
            break;
        case TaskType::UpgradeBoat:
            Bump(Key::taskUpgradeBoatLevel);
            break;
        default:
            break;
    }
    // Runs after the counter is written, so the event that reaches the goal also finishes the
    // task.
    RefreshTaskProgress();
}

// Yes-or-no kinds are returned as 1 or 0, so every kind can be compared with targetNum in the same
// way.
int TaskManager::GetTaskProgressNum(const core::TaskDetail& taskDetail) const {
    switch (taskDetail.taskType) {
        case TaskType::FishingNum:
            return PlayerPrefsUtils::GetInt(Key::taskFishNum);
        case TaskType::UpgradeBoatSkill:
            return PlayerPrefsUtils::GetInt(Key::taskUpgradeBoatSkill);
        case TaskType::Sea:
            return PlayerPrefsUtils::GetBool(Key::taskGoNextSea) ? 1 : 0;
        case TaskType::Turntable:
            return PlayerPrefsUtils::GetInt(Key::taskRotateTurntable);
        case TaskType::UpgradeBoat:
            return PlayerPrefsUtils::GetInt(Key::taskUpgradeBoatLevel);
        case TaskType::CollectFishingExperience:
            return PlayerPrefsUtils::GetBool(Key::taskCollectFishingExperience) ? 1 : 0;
        case TaskType::GoThreeSea:
            return PlayerPrefsUtils::GetBool(Key::taskGoThreeSea) ? 1 : 0;
        case TaskType::HadMember:
            return PlayerPrefsUtils::GetInt(Key::taskHaveMember);
        case TaskType::FishingExperience:
            return PlayerPrefsUtils::GetInt(Key::taskFishingExperience);
        case TaskType::CollectStars:
            return PlayerPrefsUtils::GetInt(Key::taskBookStars);
        case TaskType::MemberLevel:
            return PlayerPrefsUtils::GetInt(Key::taskMemberMaxLevel, 1);
        case TaskType::UpgradeBoatLevel:
            return PlayerPrefsUtils::GetInt(Key::taskBoatMaxLevel, 1);
    }
    return 0;  // a kind this game does not know measures nothing
}

void TaskManager::RefreshTaskProgress() {
    core::TaskDetail* current = Current();
    if (!current) return;
    const int a = GetTaskProgressNum(*current);
    const int n = current->targetNum;

    engine::Node* panel = taskPanel.Get();
    if (engine::Node* bar = panel ? panel->Find(kProgressPath) : nullptr) {
        if (auto* slider = bar->GetComponent<engine::Slider>()) {
            // The casts keep the fraction: 3 of 10 gives 0.3, where integer division would give 0.
            // A goal of zero or less fills the bar, in line with the 100% of ProgressPercentText.
            slider->SetValue(n > 0 ? static_cast<float>(a) / static_cast<float>(n) : 1.0f);
        }
    }
    // Testing isFinish as well makes the save and the guide happen once per task instead of at
    // each refresh. Nothing here sets the flag back, so a task stays finished even after its
    // counter is cleared.
    if (a >= n && !current->isFinish) {
        // Marked before the save, so the save holds it.
        current->isFinish = true;
        game_.Get<core::GameManager>().SaveGameData();
        if (Data().index == 0) game_.Get<ui::GuideManager>().ShowTaskGuide();
    }
    if (engine::Node* claim = panel ? panel->Find(kClaimPath) : nullptr) {
        if (auto* button = claim->GetComponent<engine::Button>()) {
            // Written in both directions, so the button is also switched off again for a new task
            // whose goal is not met.
            button->interactable = current->isFinish;
        }
    }
    // The badge comes last, so it already sees an isFinish set above.
    InitTaskData(task.Get());
}

// --- views --------------------------------------------------------------------------------------

void TaskManager::InitTaskData(engine::Node* taskPanelBadge) {
    if (!taskPanelBadge) return;
    // Callers may hand over the dialog as it opens, or the whole bag item rather than its badge.
    if (taskPanelBadge == taskPanel.Get()) {
        // Opening the dialog leads through InitTaskDialogData and RefreshTaskProgress back to this
        // method, but then with the badge instead of the dialog, so the chain of calls ends there.
        InitTaskDialogData(taskPanelBadge, 0);
        return;
    }
    if (engine::Node* inner = taskPanelBadge->FindDeep("taskBadge")) {
        // The handles are replaced too, so later refreshes draw on the item just handed over and
        // not on an earlier one.
        taskIcon = taskPanelBadge->Handle();
        task = inner->Handle();
        taskPanelBadge = inner;
    }
    const core::TaskDetail* current = CurrentTask();
    if (!current) return;
    // The index counts from 0 and the badge from 1: index 0 shows "#1".
    const std::string number = "#" + std::to_string(Data().index + 1);
    const std::string percent =
        ProgressPercentText(GetTaskProgressNum(*current), current->targetNum);
    engine::Node* finish = taskPanelBadge->Find("finish");
    engine::Node* progress = taskPanelBadge->Find("progress");
    engine::Node* numberNode = taskPanelBadge->Find("number");
    taskPanelBadge->SetActive(true);
    if (finish || progress || numberNode) {
        // The three conditions exclude each other, so one mark at a time is active: finish wins,
        // then the percentage once the task was looked at, else the number. An unfinished, opened
        // task at 3 of 10 shows 30%.
        if (finish) finish->SetActive(current->isFinish);
        if (progress) progress->SetActive(!current->isFinish && current->isLook);
        if (numberNode) numberNode->SetActive(!current->isFinish && !current->isLook);
        SetText(progress, percent);
        SetText(numberNode, number);
        return;
    }
    // A badge with one text: it shows one of the three in turn; the finish mark is the word the
    // receive button carries, since that is what a tap will do.
    const core::LanguageData* texts = core::CurrentTexts();
    // "OK" stands in when there is no text table or its word is empty, so a finished task never
    // gets a blank badge.
    const std::string finished = texts && !texts->receive.empty() ? texts->receive : "OK";
    SetText(taskPanelBadge->Find("text"),
            current->isFinish ? finished : (current->isLook ? percent : number));
}

void TaskManager::InitTaskDialogData(engine::Node* panel, int /*position*/) {
    core::TaskDetail* current = Current();
    if (!current) return;
    // Set before the badge is redrawn, so the badge changes from number to percentage at once. The
    // test keeps the save to the first opening of each task.
    if (!current->isLook) {
        current->isLook = true;
        InitTaskData(task.Get());
        game_.Get<core::GameManager>().SaveGameData();
    }
    if (panel) {
        const core::LanguageData* texts = core::CurrentTexts();
        SetText(panel->Find(kTitlePath), core::BaseUtils::GetTaskTitle(current->titleType));
        SetText(panel->Find(kMessagePath),
                core::BaseUtils::GetTaskMessage(current->taskType, current->targetNum));
        // Without a text table the line is reduced to the bare number of diamonds.
        SetText(panel->Find(kRewardPath),
                texts ? texts->reward + texts->colon + std::to_string(current->rewardDiamondsNum)
                      : std::to_string(current->rewardDiamondsNum));
        if (engine::Node* claim = panel->Find(kClaimPath)) {
            SetText(claim->Find("label"), texts ? texts->receive : std::string());
        }
    }
    // Sets the bar and the button for the task just filled in. It can also finish the task: after
    // a payment only the badge is redrawn, so an always-tracked goal that was already met can be
    // marked here. It runs without a panel too.
    RefreshTaskProgress();
}

// --- reward -------------------------------------------------------------------------------------

void TaskManager::ReceiveTaskReward() {
    ads::AdsManager* ads = ads::AdsManager::instance;
    // Returns without paying, because the payment then comes through the callback registered in
    // Awake. With no ads manager or no loaded interstitial the player is paid directly.
    if (ads && ads->InterstitialAdIsLoad()) {
        ads->ShowInterstitialAd(ads::RewardAdType::ReceiveTask);
        return;
    }
    ReceiveTaskCallback();
}

void TaskManager::ReceiveTaskCallback() {
    core::TaskDetail* current = Current();
    // The button is usable only once the goal is met; a second close of an interstitial or a
    // scripted call must not pay an unfinished or already paid task.
    if (!current || !current->isFinish || IsChainOver()) return;
    core::TaskData& data = Data();
    // Copied because data.index changes further down, while the story below may run later and must
    // still know which task was paid.
    const int paid = data.index;
    if (auto* audio = core::AudioManager::instance) audio->PlayGetDiamondAudio();
    game_.Get<core::GameManager>().AddDiamond(current->rewardDiamondsNum);
    game_.Get<ui::UiManager>().PlayGetDiamondAnimation(current->rewardDiamondsNum);

    // These are indexes, so the stories follow the tasks shown as #1 and #6.
    if (paid == 0 || paid == 5) {
        const auto story = [this, paid] {
            ui::StoryManager& stories = game_.Get<ui::StoryManager>();
            if (paid == 0) {
                stories.ShowNpcFirstComeStory();
            } else {
                stories.ShowGoCollectFishExperienceDialogue();
            }
        };
        engine::Scene* scene = game_.Context().scene;
        auto* tasks = scene ? scene->GetService<engine::TaskRunner>() : nullptr;
        if (tasks) {
            // The owner ties the delayed call to this manager's life, since the lambda uses this.
            // Without a scene or task runner the story starts at once instead of being lost.
            tasks->After(kStoryDelaySeconds, story, engine::Owner(life_));
        } else {
            story();
        }
    }

    BagManager& bagManager = game_.Get<rewards::BagManager>();
    // With 12 tasks, paying index 11 ends the chain, while paying index 10 makes 11 current. At
    // the end the index stays on the last task, and the missing Task item is what makes
    // IsChainOver true and blocks a second payment.
    if (static_cast<std::size_t>(paid) + 1 >= data.task.size()) {
        auto& bag = game_.Get<core::GameManager>().gameData.bagData.data;
        if (!bag.empty() && bag.front().type == core::BagItemType::Task) bag.erase(bag.begin());
        bagManager.HideTaskDialog(true);
        // Not lifted into an open dialog: the item is still in the column and goes from there.
        engine::Node* item = taskIcon.Get();
        if (item && item->Parent() &&
            (item->Parent()->Name() == "boxContent" || item->Parent()->Name() == "bagContent")) {
            item->Destroy();
        }
        // Emptied so that later calls to InitTaskData with this handle do nothing once the chain
        // is over.
        taskIcon = {};
        task = {};
        bagManager.RefreshListPos();
    } else {
        // The index moves before the badge is redrawn, so the badge shows the new task's number.
        data.index = paid + 1;
        bagManager.HideTaskDialog(false);
        InitTaskData(task.Get());
    }
    // Without this a fishing task of 20 that follows one of 10 would start half done.
    ClearTaskNum();
    // Saved last, so the moved index or the removed Task item is in the same save.
    game_.Get<core::GameManager>().SaveGameData();
}

// These are the keys written by the second switch of AddTaskProgress; a new per-task kind needs a
// line in both. The always-tracked keys are left out because their totals must carry over to later
// tasks.
void TaskManager::ClearTaskNum() {
    PlayerPrefsUtils::SetInt(Key::taskFishNum, 0);
    PlayerPrefsUtils::SetInt(Key::taskUpgradeBoatSkill, 0);
    PlayerPrefsUtils::SetInt(Key::taskRotateTurntable, 0);
    PlayerPrefsUtils::SetInt(Key::taskUpgradeBoatLevel, 0);
    PlayerPrefsUtils::SetBool(Key::taskGoNextSea, false);
}

// --- script -------------------------------------------------------------------------------------

void TaskManager::RegisterOperations() {
    engine::script::ScopedOperations& ops = game_.Operations();
    ops.Add("TaskManager.AddTaskProgress", [this](int type, int maxLevel) {
        // The number is not checked: a value outside the enum matches no case in either switch and
        // changes no counter.
        AddTaskProgress(static_cast<TaskType>(type), maxLevel);
    });
    // Progress towards task `index` of the chain (the current one for -1).
    ops.Add("TaskManager.GetTaskProgressNum", [this](int index) {
        const auto& chain = Data().task;
        if (index < 0) index = Data().index;
        // Checked after -1 has been replaced, since the current index can itself lie outside the
        // chain. Throwing lets a script tell a missing task from one with 0 progress.
        if (index < 0 || static_cast<std::size_t>(index) >= chain.size()) {
            throw engine::script::OperationError("no task at that index");
        }
        return GetTaskProgressNum(chain[static_cast<std::size_t>(index)]);
    });
    ops.Add("TaskManager.RefreshTaskProgress", [this] { RefreshTaskProgress(); });
    ops.Add("TaskManager.InitTaskData", [this] { InitTaskData(task.Get()); });
    ops.Add("TaskManager.InitTaskDialogData",
            [this](int position) { InitTaskDialogData(taskPanel.Get(), position); });
    ops.Add("TaskManager.ReceiveTaskReward", [this] { ReceiveTaskReward(); });
    // Skips the interstitial but keeps the checks of ReceiveTaskCallback, so a script can't
    // collect an unfinished or already paid task.
    ops.Add("TaskManager.ReceiveTaskCallback", [this] { ReceiveTaskCallback(); });
    ops.Add("TaskManager.ClearTaskNum", [this] { ClearTaskNum(); });
    ops.Add("TaskManager.IsChainOver", [this] { return IsChainOver(); });
    ops.Add("BaseUtils.GetTaskTitle", [](int type) {
        return core::BaseUtils::GetTaskTitle(static_cast<core::TaskTitleType>(type));
    });
    ops.Add("BaseUtils.GetTaskMessage", [](int type, int target) {
        return core::BaseUtils::GetTaskMessage(static_cast<TaskType>(type), target);
    });
}

}  // namespace rewards
