/*
 * Keeps the day's goals in memory, in the record store and in the dialog's rows. Awake loads the
 * list and finds the scene nodes, Start renews the list on a new day, and AddTaskProgress then
 * moves it on and saves. Receiving a goal pays diamonds, advances the Task item and redraws the
 * dialog; skipping by ad reaches the same receive path through lookAdsPosition. An item's position
 * in the list ties it to its row node and its buttons, so the order of the list matters.
 */
#include "rewards/DailyTasksManager.h"

#include <algorithm>
#include <string>

#include "ads/AdTypes.h"
#include "ads/AdsManager.h"
#include "core/AppServices.h"
#include "core/AudioManager.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "core/base/BaseUtils.h"
#include "core/data/RecordJson.h"
#include "core/data/SceneDataFile.h"
#include "core/language/TextFormat.h"
#include "core/prefs/Config.h"
#include "core/prefs/Key.h"
#include "core/records/Records.h"
#include "engine/core/Log.h"
#include "engine/scene/Button.h"
#include "engine/scene/Clone.h"
#include "engine/scene/Image.h"
#include "engine/scene/LayoutLoader.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Slider.h"
#include "engine/scene/Text.h"
#include "engine/script/OperationRegistry.h"
#include "ui/UiManager.h"

namespace rewards {
namespace {

// The item that counts the others received; rows before it can be skipped by ad.
constexpr int kTaskRow = 3;
constexpr float kRowHeight = 200.0f;
constexpr float kRowGap = 20.0f;
constexpr float kMessageHeight = 110.0f;

using engine::SetText;

// The scene's first list, from content/scene.json; empty when the file is unusable.
core::DailyTaskData SceneList() {
    return core::LoadShippedSceneData().dailyTaskData;
}

// A plain row for when the row layout cannot be loaded: the same node names, no looks.
std::unique_ptr<engine::Node> PlainRow() {
    // InitTaskDialogData looks the children up by these names, so a name changed here must change
    // there as well.
    auto row = std::make_unique<engine::Node>("dailyTaskRow");
    row->EnsureRect().sizeDelta = {860, kRowHeight};
    row->CreateChild("title").AddComponent<engine::Text>();
    engine::Node& bar = row->CreateChild("progress");
    bar.EnsureRect();
    engine::Node& fill = bar.CreateChild("fill");
    fill.EnsureRect();
    bar.AddComponent<engine::Slider>().fill = fill.Handle();
    row->CreateChild("reward").AddComponent<engine::Text>();
    for (const char* name : {"skip", "receive"}) {
        engine::Node& button = row->CreateChild(name);
        button.EnsureRect();
        button.AddComponent<engine::Image>();
        // The handler stays empty here because a template has no position; InitTaskDialogData
        // binds the real one for each row. Comparing through std::string compares characters,
        // where two char pointers would compare addresses.
        button.AddComponent<engine::Button>().Bind(
            name == std::string("skip") ? "SkipTaskForPosition" : "ReceiveTaskForPosition", {});
        button.CreateChild("label").AddComponent<engine::Text>();
    }
    row->CreateChild("unfinished").AddComponent<engine::Text>();
    return row;
}

}  // namespace

DailyTasksManager::DailyTasksManager(core::Game& game) : core::Manager(game) {
    game_.Provide<core::DailyTasksFace>(*this);
}

DailyTasksManager::~DailyTasksManager() = default;

// --- life ---------------------------------------------------------------------------------------

void DailyTasksManager::Awake() {
    // The ads manager must exist before this Awake, or the skip purpose is not registered here.
    // The callback captures this, so its registration is kept in a member and not beyond the
    // manager's life.
    if (ads::AdsManager* ads = ads::AdsManager::instance) {
        adUses_.push_back(
            ads->Register(ads::RewardAdType::SkipDailyTask,
                          {[this] { LookAdsGetTaskRewardCallback(); }, "SkipTaskForPosition", {}}));
    }
    // The list has to be in place before Start, which compares its refreshTime with the present
    // day.
    LoadTaskData();
    if (engine::Scene* scene = game_.Context().scene) {
        engine::Node& root = scene->Root();
        if (engine::Node* panel = root.FindDeep("dailyTaskPanel")) {
            dailyTaskPanel = panel->Handle();
        }
        if (engine::Node* button = root.FindDeep("dailyTaskBtn")) {
            engine::Node* mark = button->Find("remind");
            if (!mark) {
                // A red dot on the button's top-right corner.
                mark = &button->CreateChild("remind");
                mark->EnsureRect();
                // Anchors and pivot all sit at the top-right corner, so the offset of -4 on both
                // axes puts the 44-unit dot between 4 and 48 units in from the button's right and
                // top edges.
                mark->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
                mark->SetPivot({1.0f, 1.0f});
                mark->SetAnchoredPosition({-4.0f, -4.0f});
                mark->SetSizeDelta({44.0f, 44.0f});
                auto& image = mark->AddComponent<engine::Image>();
                image.shape = engine::ImageShape::Circle;
                image.color = engine::Color{0.91f, 0.28f, 0.24f, 1.0f};
                // The dot lies over the button and must not take the taps meant for it.
                image.raycastTarget = false;
                // Hidden until CheckRemind decides; Start makes that call once the day's list is
                // settled.
                mark->SetActive(false);
            }
            remind = mark->Handle();
        }
    }
    const std::string path = core::Services().contentDir + "/layout/rows/dailyTaskRow.json";
    engine::LayoutResult loaded = engine::LoadLayoutFile(path);
    if (loaded.Ok()) {
        // The template stays outside the scene and is only cloned. InitTaskDialogData dereferences
        // it without a check, so Awake has to run before the dialog is filled.
        rowTemplate_ = std::move(loaded.root);
    } else {
        engine::LogWarning(loaded.error ? loaded.error->ToString() : path + ": cannot be loaded");
        rowTemplate_ = PlainRow();
    }
    RegisterOperations();
}

void DailyTasksManager::Start() {
    InitTaskData();
    // A renewed list has already refreshed the mark through ResetTaskData; this call covers the
    // same-day start, where InitTaskData returns early.
    CheckRemind();
}

// --- the record ---------------------------------------------------------------------------------

void DailyTasksManager::LoadTaskData() {
    // Two copies are needed: the record is laid over taskData, while this one stays untouched as
    // the reference for the row check below.
    const core::DailyTaskData scene = SceneList();
    taskData = scene;
    const auto stored = core::Records().Get(core::Key::TaskData);
    // Anything but a JSON object, such as a record that was never stored, leaves the scene's list
    // as it is.
    if (stored.is_object()) core::OverlayRecordJson(taskData, stored, core::Key::TaskData);
    // The rows are matched to their buttons and to the Task row by position: a stored list
    // that lost or changed rows (a damaged record) gives way to the scene's list.
    const bool sameRows =
        std::equal(taskData.data.begin(), taskData.data.end(), scene.data.begin(), scene.data.end(),
                   [](const core::DailyTaskItem& a, const core::DailyTaskItem& b) {
                       // Only the kinds and their order are compared, so a stored target or reward
                       // that differs still passes. The four-iterator form also compares lengths:
                       // three stored rows against four fail instead of reading past the end.
                       return a.type == b.type;
                   });
    if (!sameRows) {
        engine::LogWarning(
            "TaskData: the stored daily list does not match the game's; using the "
            "game's list");
        // Only the rows are replaced. refreshTime and the list-wide flags keep their loaded
        // values, so InitTaskData still judges the day by the stored time.
        taskData.data = scene.data;
    }
}

void DailyTasksManager::SaveTaskData() {
    core::Records().Set(core::Key::TaskData, core::RecordToJson(taskData));
}

void DailyTasksManager::InitTaskData() {
    const std::int64_t now = core::BaseUtils::GetTimeStamp(true);
    // Calendar days count, not elapsed hours: a list refreshed at 23:50 is renewed by a start at
    // 00:10, twenty minutes later.
    if (core::BaseUtils::IsOneDay(core::BaseUtils::GetDateTime(taskData.refreshTime),
                                  core::BaseUtils::GetDateTime(now))) {
        return;
    }
    ResetTaskData(now);
}

void DailyTasksManager::ResetTaskData(std::int64_t time) {
    taskData.refreshTime = time;
    taskData.isReceiveReward = false;
    taskData.isFinish = false;
    // Only the day's state is cleared; type, targetNum and rewardNum stay, since they define the
    // goal itself.
    for (auto& item : taskData.data) {
        item.progress = 0;
        item.isReceive = false;
        item.isFinish = false;
    }
    // Storing the new refreshTime is what makes the next start on the same day keep its progress.
    SaveTaskData();
    CheckRemind();
}

// --- progress -----------------------------------------------------------------------------------

void DailyTasksManager::AddTaskProgress(core::DailyTaskType type, int num) {
    // The walk goes on after a match, so a second unfinished item of the same kind further down
    // would gain num too. A finished item of the kind stops it, without a save for that item.
    for (auto& item : taskData.data) {
        if (item.type != type) continue;
        if (item.isFinish) break;
        item.progress += num;
        if (item.progress >= item.targetNum) {
            // Progress is cut at the target: 2 of 3 plus 5 becomes 3, so the stored count and the
            // bar do not run past full.
            item.progress = item.targetNum;
            item.isFinish = true;
            // Updated before the save below, so the list-wide flag is stored together with the
            // item that changed it.
            CheckAllTaskFinish();
            CheckRemind();
        }
        SaveTaskData();
    }
}

void DailyTasksManager::CheckAllTaskFinish() {
    // An empty list counts as finished, because all_of is true when there is nothing to test.
    taskData.isFinish = std::all_of(taskData.data.begin(), taskData.data.end(),
                                    [](const core::DailyTaskItem& item) { return item.isFinish; });
}

bool DailyTasksManager::IsRemind() const {
    return std::any_of(
        taskData.data.begin(), taskData.data.end(),
        [](const core::DailyTaskItem& item) { return item.isFinish && !item.isReceive; });
}

void DailyTasksManager::CheckRemind() {
    // The handle gives null when the button was not found or the mark is gone; the call then has
    // no effect.
    if (engine::Node* mark = remind.Get()) mark->SetActive(IsRemind());
}

// --- dialog -------------------------------------------------------------------------------------

engine::Node* DailyTasksManager::RowContent() const {
    engine::Node* panel = dailyTaskPanel.Get();
    return panel ? panel->FindDeep("dailyTaskContent") : nullptr;
}

// Can be run again at any time: nodes are looked up by name and built only when missing, while
// texts, bars, button states and handlers are set anew on each run. ReceiveTaskForPosition relies
// on this to show the new state.
void DailyTasksManager::InitTaskDialogData() {
    engine::Node* panel = dailyTaskPanel.Get();
    engine::Node* content = RowContent();
    if (!panel || !content) return;
    const core::LanguageData* texts = core::CurrentTexts();
    // Picks a text by pointer to member and yields an empty string when no language is loaded, so
    // the rows are still laid out and their buttons still bound.
    const auto text = [texts](std::string core::LanguageData::*field) {
        return texts ? texts->*field : std::string();
    };
    SetText(panel->Find("content/header/title"), text(&core::LanguageData::dailyTask));

    // The message heads the list, then one row per item.
    engine::Node* message = content->Find("message");
    if (!message) {
        message = &content->CreateChild("message");
        message->EnsureRect();
        message->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        message->SetPivot({0.5f, 1.0f});
        message->SetAnchoredPosition({0.0f, -10.0f});
        // With the anchors stretched across the width, -40 leaves 20 units free on each side. The
        // height is 110 - 20 = 90, and starting 10 down it leaves 10 free below, before the first
        // row.
        message->SetSizeDelta({-40.0f, kMessageHeight - 20.0f});
        auto& label = message->AddComponent<engine::Text>();
        label.fontSize = 36;
        label.wrap = true;
        label.color = engine::Color{0.42f, 0.23f, 0.12f, 1.0f};
    }
    SetText(message, text(&core::LanguageData::dailyTaskMessage));

    const std::size_t count = taskData.data.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The index in the name is how a later run finds the row again and how the loop at the end
        // finds surplus rows.
        const std::string name = "row" + std::to_string(i);
        engine::Node* row = content->Find(name);
        if (!row) {
            std::unique_ptr<engine::Node> made = engine::Clone(*rowTemplate_);
            made->SetName(name);
            row = &content->AddChild(std::move(made));
        }
        row->SetActive(true);
        // Rows stack downwards in steps of 220 below the message: row 0 lies at -110, row 1 at
        // -330, row 3 at -770.
        row->SetAnchoredPosition(
            {0.0f, -kMessageHeight - static_cast<float>(i) * (kRowHeight + kRowGap)});
        const core::DailyTaskItem& item = taskData.data[i];
        // The click handlers capture this index by value. A captured reference to the item could
        // dangle, since LoadTaskData may replace the rows while the handlers live on.
        const int position = static_cast<int>(i);

        std::string title;
        if (texts && !texts->dailyTaskTitles.empty()) {
            const auto kind = static_cast<std::size_t>(item.type);
            // A kind without a title of its own falls back to the first one, which keeps the index
            // inside the list.
            title = texts->dailyTaskTitles[kind < texts->dailyTaskTitles.size() ? kind : 0];
        }
        SetText(row->Find("title"),
                core::FormatCount(title, item.targetNum, core::Config::language));
        if (engine::Node* bar = row->Find("progress")) {
            if (auto* slider = bar->GetComponent<engine::Slider>()) {
                // The casts keep the fraction, so 1 of 4 gives 0.25 where integer division would
                // give 0. A target of 0 shows a full bar instead of dividing by zero.
                slider->SetValue(item.targetNum > 0 ? static_cast<float>(item.progress) /
                                                          static_cast<float>(item.targetNum)
                                                    : 1.0f);
            }
        }
        SetText(row->Find("reward"), "x" + std::to_string(item.rewardNum));

        // The three conditions below exclude each other, so a row shows one of these nodes:
        // receive once finished, otherwise skip before kTaskRow and unfinished from it on.
        engine::Node* skip = row->Find("skip");
        engine::Node* receive = row->Find("receive");
        engine::Node* unfinished = row->Find("unfinished");
        if (skip) {
            skip->SetActive(position < kTaskRow && !item.isFinish);
            SetText(skip->Find("label"), text(&core::LanguageData::skip));
            if (auto* button = skip->GetComponent<engine::Button>()) {
                button->Bind("SkipTaskForPosition",
                             [this, position] { SkipTaskForPosition(position); });
            }
        }
        if (unfinished) {
            unfinished->SetActive(position >= kTaskRow && !item.isFinish);
            SetText(unfinished, text(&core::LanguageData::unfinished));
        }
        if (receive) {
            receive->SetActive(item.isFinish);
            SetText(receive->Find("label"), text(item.isReceive ? &core::LanguageData::received
                                                                : &core::LanguageData::receive));
            if (auto* button = receive->GetComponent<engine::Button>()) {
                // A received item keeps its button in view with the received label, but it can no
                // longer be pressed.
                button->interactable = !item.isReceive;
                button->Bind("ReceiveTaskForPosition",
                             [this, position] { ReceiveTaskForPosition(position); });
            }
        }
    }
    // Rows left over from a longer list (a damaged record replaced by a good one) are hidden.
    for (std::size_t i = count;; ++i) {
        // There is no upper bound: the first missing name ends the loop, which works because rows
        // are created from 0 upwards without gaps and are hidden, not removed.
        engine::Node* extra = content->Find("row" + std::to_string(i));
        if (!extra) break;
        extra->SetActive(false);
    }
    if (const engine::RectTransform* rect = content->Rect()) {
        // The height follows the number of rows: four give 110 + 4 * 220 = 990, the gap after the
        // last row included. The width is left as it was.
        content->SetSizeDelta({rect->sizeDelta.x, kMessageHeight + static_cast<float>(count) *
                                                                       (kRowHeight + kRowGap)});
    }
}

// --- rewards ------------------------------------------------------------------------------------

void DailyTasksManager::ReceiveTaskForPosition(int position) {
    core::PlayClickSound();
    if (position < 0 || static_cast<std::size_t>(position) >= taskData.data.size()) return;
    core::DailyTaskItem& item = taskData.data[static_cast<std::size_t>(position)];
    // The button is usable only until the item is paid; a repeated call must not pay twice.
    if (item.isReceive) return;
    // Finish and progress are forced because an item skipped by ad arrives here unfinished. The
    // flags are set before the payment, so a call made during it would stop at the check above.
    item.isFinish = true;
    item.isReceive = true;
    item.progress = item.targetNum;
    game_.Get<core::GameManager>().AddDiamond(item.rewardNum);
    game_.Get<ui::UiManager>().PlayGetDiamondAnimation(item.rewardNum);
    // Rows other than the Task row move that row on by one; receiving the Task row must not count
    // towards itself.
    if (position != kTaskRow) AddTaskProgress(core::DailyTaskType::Task, 1);
    CheckAllTaskFinish();
    // Needed even after AddTaskProgress, which is not called for the Task row and saves nothing
    // when the Task item is already finished.
    SaveTaskData();
    // The whole dialog is refilled, since the payment may have changed the Task row as well as
    // this one.
    InitTaskDialogData();
    CheckRemind();
}

void DailyTasksManager::SkipTaskForPosition(int position) {
    core::PlayClickSound();
    // Remembered before the ad is shown, because the reward callback takes no argument and reads
    // the position from here.
    lookAdsPosition = position;
    ads::AdsManager* ads = ads::AdsManager::instance;
    if (ads && ads->IsLoaded()) ads->ShowRewardedAd(ads::RewardAdType::SkipDailyTask);
}

void DailyTasksManager::LookAdsGetTaskRewardCallback() {
    // If the item was received in the meantime, the check in ReceiveTaskForPosition keeps it from
    // being paid again.
    ReceiveTaskForPosition(lookAdsPosition);
}

// --- script -------------------------------------------------------------------------------------

void DailyTasksManager::RegisterOperations() {
    engine::script::ScopedOperations& ops = game_.Operations();
    ops.Add("DailyTasksManager.LoadTaskData", [this] { LoadTaskData(); });
    ops.Add("DailyTasksManager.SaveTaskData", [this] { SaveTaskData(); });
    ops.Add("DailyTasksManager.InitTaskData", [this] { InitTaskData(); });
    ops.Add("DailyTasksManager.ResetTaskData", [this](std::int64_t time) { ResetTaskData(time); });
    // Scripts pass the kind as a plain number; one that no item carries matches nothing and
    // changes nothing.
    ops.Add("DailyTasksManager.AddTaskProgress", [this](int type, int num) {
        AddTaskProgress(static_cast<core::DailyTaskType>(type), num);
    });
    ops.Add("DailyTasksManager.CheckAllTaskFinish", [this] { CheckAllTaskFinish(); });
    ops.Add("DailyTasksManager.CheckRemind", [this] { CheckRemind(); });
    ops.Add("DailyTasksManager.IsRemind", [this] { return IsRemind(); });
    ops.Add("DailyTasksManager.InitTaskDialogData", [this] { InitTaskDialogData(); });
    ops.Add("DailyTasksManager.ReceiveTaskForPosition",
            [this](int position) { ReceiveTaskForPosition(position); });
    ops.Add("DailyTasksManager.SkipTaskForPosition",
            [this](int position) { SkipTaskForPosition(position); });
    ops.Add("DailyTasksManager.LookAdsGetTaskRewardCallback",
            [this] { LookAdsGetTaskRewardCallback(); });
}

}  // namespace rewards
