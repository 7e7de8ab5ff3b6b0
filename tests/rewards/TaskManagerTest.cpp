// The main task chain on the headless game: counting by kind, the badge, the dialog, paying
// once and moving on, the end of the chain.
#include <gtest/gtest.h>

#include <tuple>

#include "core/base/BaseUtils.h"
#include "core/data/GameEnums.h"
#include "core/prefs/Key.h"
#include "core/prefs/PlayerPrefsUtils.h"
#include "engine/scene/Button.h"
#include "engine/scene/Slider.h"
#include "engine/scene/Text.h"
#include "rewards/TaskManager.h"
#include "tests/rewards/TaskGameFixture.h"

namespace tasks_test {
namespace {

using core::Key;
using core::PlayerPrefsUtils;
using core::TaskType;

// Tests get their own running game, and the helpers return references into its live state, so a
// write through Chain() is what the manager sees on its next call.
class TaskManagerTest : public TaskGameFixture {
  protected:
    // The base has to run first: it names and empties the folder that StartGame() then uses for
    // its data.
    void SetUp() override {
        TaskGameFixture::SetUp();
        // A failed assertion in StartGame() returns only from that function, but googletest then
        // skips the test body, so the tests need no check of their own that the game is up.
        StartGame();
    }
    rewards::TaskManager& Tasks() { return Game().Get<rewards::TaskManager>(); }
    core::TaskData& Chain() { return Manager().gameData.taskData; }
    // Makes task `index` current with nothing counted, as if the ones before were paid.
    void MakeCurrent(int index) {
        // Moves the index directly, with no claim and so no reward, then clears the counters so
        // that progress made for the earlier task cannot count towards this one.
        Chain().index = index;
        Tasks().ClearTaskNum();
    }
    // A path that is not found gives "<missing>", so a changed dialog layout fails as a readable
    // text mismatch. A path that is found must lead to a node with a Text.
    std::string DialogText(const char* path) {
        engine::Node* node = Tasks().taskPanel->Find(path);
        return node ? node->GetComponent<engine::Text>()->text : "<missing>";
    }
};

TEST_F(TaskManagerTest, TenCaughtFishFinishTheFirstTaskAndItsRewardIsPaidOnce) {
    ASSERT_EQ(Chain().index, 0);
    // Taken by value, so the reward can still be compared after the chain has moved on.
    const core::TaskDetail first = Chain().task[0];
    ASSERT_EQ(first.taskType, TaskType::FishingNum);
    ASSERT_EQ(first.targetNum, 10);

    // Nine single fish stop one short of the goal of 10, which tests the boundary from below
    // before the tenth fish crosses it.
    for (int i = 0; i < 9; ++i) Tasks().AddTaskProgress(TaskType::FishingNum, 1);
    EXPECT_FALSE(Chain().task[0].isFinish);
    Tasks().ReceiveTaskReward();  // not finished yet: nothing is paid
    Settle();
    // Read after the early claim has settled: that claim is judged by the index staying 0, and the
    // difference measured later belongs to the paid claim alone.
    const int before = Manager().GetDiamondsNum();
    EXPECT_EQ(Chain().index, 0);

    Tasks().AddTaskProgress(TaskType::FishingNum, 1);
    EXPECT_TRUE(Chain().task[0].isFinish);
    Tasks().ReceiveTaskReward();
    Tasks().ReceiveTaskReward();  // a second tap lands on the next, unfinished task
    Settle();
    // An exact sum rather than "more than before", so a second payment from the double tap would
    // show here.
    EXPECT_EQ(Manager().GetDiamondsNum(), before + first.rewardDiamondsNum);
    EXPECT_EQ(Chain().index, 1);
    EXPECT_EQ(PlayerPrefsUtils::GetInt(Key::taskFishNum), 0) << "per-task counters start again";
}

TEST_F(TaskManagerTest, ProgressOfAnotherKindDoesNotCount) {
    // Task 0 counts fish: wheel spins and skill upgrades made now are not kept for later.
    Tasks().AddTaskProgress(TaskType::Turntable, 1);
    // Both counters stay 0 because the kind is compared with the current task when progress is
    // added, not when it is read.
    Tasks().AddTaskProgress(TaskType::UpgradeBoatSkill, 1);
    EXPECT_EQ(PlayerPrefsUtils::GetInt(Key::taskRotateTurntable), 0);
    EXPECT_EQ(PlayerPrefsUtils::GetInt(Key::taskUpgradeBoatSkill), 0);
    // Task 1 counts skill upgrades: fish caught now do nothing for it.
    MakeCurrent(1);
    ASSERT_EQ(Chain().task[1].taskType, TaskType::UpgradeBoatSkill);
    // Twenty fish are twice what task 0 asks for, so a counter that ignored the kind could not go
    // unnoticed.
    for (int i = 0; i < 20; ++i) Tasks().AddTaskProgress(TaskType::FishingNum, 1);
    EXPECT_EQ(PlayerPrefsUtils::GetInt(Key::taskFishNum), 0);
    EXPECT_EQ(Tasks().GetTaskProgressNum(Chain().task[1]), 0);
    EXPECT_FALSE(Chain().task[1].isFinish);
}

// These kinds are stored even while task 0 counts fish, but not in the same way: MemberLevel keeps
// the maximum (5, then 3, stays 5), while HadMember adds up (1 and 1 give 2).
TEST_F(TaskManagerTest, AlwaysTrackedKindsCountWhateverTaskIsCurrent) {
    Tasks().AddTaskProgress(TaskType::MemberLevel, 5);
    Tasks().AddTaskProgress(TaskType::MemberLevel, 3);
    EXPECT_EQ(PlayerPrefsUtils::GetInt(Key::taskMemberMaxLevel, 1), 5)
        << "a lower level is no news";
    Tasks().AddTaskProgress(TaskType::HadMember, 1);
    Tasks().AddTaskProgress(TaskType::HadMember, 1);
    EXPECT_EQ(PlayerPrefsUtils::GetInt(Key::taskHaveMember), 2);

    // A star task whose goal the book already meets is finished at the first refresh.
    Manager().gameData.bookData.bookStars = 40;
    // Sent while task 0 is still current, so task 7 is not finished by this call; it needs the
    // refresh below.
    Tasks().AddTaskProgress(TaskType::CollectStars, 1);
    MakeCurrent(7);
    ASSERT_EQ(Chain().task[7].taskType, TaskType::CollectStars);
    // Making a task current does not evaluate it. The flag changes only when RefreshTaskProgress()
    // compares the book's stars with the goal.
    EXPECT_FALSE(Chain().task[7].isFinish);
    Tasks().RefreshTaskProgress();
    EXPECT_TRUE(Chain().task[7].isFinish);
}

// The flag follows the sea stored under nowPoint, not the amount passed: the same call with 1
// leaves it false in sea 2 and sets it in sea 3.
TEST_F(TaskManagerTest, TheThirdSeaTaskNeedsTheThirdSea) {
    PlayerPrefsUtils::SetInt(Key::nowPoint, 2);
    Tasks().AddTaskProgress(TaskType::GoThreeSea, 1);
    EXPECT_FALSE(PlayerPrefsUtils::GetBool(Key::taskGoThreeSea));
    PlayerPrefsUtils::SetInt(Key::nowPoint, 3);
    Tasks().AddTaskProgress(TaskType::GoThreeSea, 1);
    EXPECT_TRUE(PlayerPrefsUtils::GetBool(Key::taskGoThreeSea));
}

TEST_F(TaskManagerTest, TheBadgeShowsTheNumberThenThePercentageThenTheFinishMark) {
    ASSERT_TRUE(Tasks().task) << "the Task item's badge was not found in the bag";
    engine::Node& badge = *Tasks().task;
    // Reduces either badge layout to one string. Without a text node it returns the first active
    // name, with "finish" tried before "progress" and "number", so the most advanced state wins if
    // several are active.
    const auto shown = [&badge] {
        // The badge may be one text or separate number / progress / finish nodes.
        if (engine::Node* text = badge.Find("text")) {
            return text->GetComponent<engine::Text>()->text;
        }
        for (const char* name : {"finish", "progress", "number"}) {
            engine::Node* node = badge.Find(name);
            if (node && node->IsActiveSelf()) return std::string(name);
        }
        return std::string("<none>");
    };
    const std::string number = shown();
    EXPECT_TRUE(number == "#1" || number == "number") << number;

    for (int i = 0; i < 3; ++i) Tasks().AddTaskProgress(TaskType::FishingNum, 1);
    // Filling the dialog marks the task as looked at, which turns the badge from the number to the
    // percentage: 3 of 10 fish read 30%.
    Tasks().InitTaskDialogData(Tasks().taskPanel.Get(), 0);
    EXPECT_TRUE(Chain().task[0].isLook);
    const std::string percent = shown();
    EXPECT_TRUE(percent == "30%" || percent == "progress") << percent;
    EXPECT_FALSE(Tasks()
                     .taskPanel->Find("content/body/claim")
                     ->GetComponent<engine::Button>()
                     ->interactable);

    // 3 + 7 reaches the goal of 10. The dialog is not filled again, so the badge and the claim
    // button must follow the progress by themselves.
    for (int i = 0; i < 7; ++i) Tasks().AddTaskProgress(TaskType::FishingNum, 1);
    ASSERT_TRUE(Chain().task[0].isFinish);
    // The finish mark is the word the claim button carries, in the player's language.
    const std::string mark = shown();
    EXPECT_TRUE(mark == "finish" || mark == "Claim") << mark;
    EXPECT_TRUE(Tasks()
                    .taskPanel->Find("content/body/claim")
                    ->GetComponent<engine::Button>()
                    ->interactable);
}

TEST_F(TaskManagerTest, TheDialogDescribesTheTaskAndItsReward) {
    Tasks().InitTaskDialogData(Tasks().taskPanel.Get(), 0);
    EXPECT_EQ(DialogText("content/header/title"),
              core::BaseUtils::GetTaskTitle(core::TaskTitleType::FishingTimeNow));
    EXPECT_EQ(DialogText("content/body/message"),
              core::BaseUtils::GetTaskMessage(TaskType::FishingNum, 10));
    // The comparison above uses the game's own message helper on both sides; this one makes sure
    // the goal really appears in the text.
    EXPECT_NE(DialogText("content/body/message").find("10"), std::string::npos);
    EXPECT_NE(DialogText("content/body/taskDetail/reward").find("5"), std::string::npos);
    // 5 of 10 fish put the slider at 0.5, again without filling the dialog a second time.
    for (int i = 0; i < 5; ++i) Tasks().AddTaskProgress(TaskType::FishingNum, 1);
    EXPECT_FLOAT_EQ(Tasks()
                        .taskPanel->Find("content/body/taskDetail/progress")
                        ->GetComponent<engine::Slider>()
                        ->Value(),
                    0.5f);
}

TEST_F(TaskManagerTest, PayingTheLastTaskEndsTheChainAndTakesTheItemOutOfTheBag) {
    const int last = static_cast<int>(Chain().task.size()) - 1;
    MakeCurrent(last);
    const std::size_t bagBefore = Manager().gameData.bagData.data.size();
    ASSERT_EQ(Manager().gameData.bagData.data.front().type, core::BagItemType::Task);
    // The whole goal is added in one call, so the amount has to be counted and not just the call.
    Tasks().AddTaskProgress(TaskType::UpgradeBoatLevel, Chain().task.back().targetNum);
    ASSERT_TRUE(Chain().task.back().isFinish);

    const int before = Manager().GetDiamondsNum();
    Tasks().ReceiveTaskCallback();
    Settle();
    EXPECT_EQ(Manager().GetDiamondsNum(), before + Chain().task.back().rewardDiamondsNum);
    // The index stays on the last task instead of running past the end, so the index alone does
    // not tell a finished chain from one still on its last task; IsChainOver() does.
    EXPECT_EQ(Chain().index, last);
    EXPECT_EQ(Manager().gameData.bagData.data.size(), bagBefore - 1);
    EXPECT_TRUE(Tasks().IsChainOver());

    Tasks().ReceiveTaskCallback();  // the chain is over: nothing more to pay
    Settle();
    EXPECT_EQ(Manager().GetDiamondsNum(), before + Chain().task.back().rewardDiamondsNum);
}

// Each entry point has to cope with index 500 without reading the task list there. CurrentTask()
// answers null, and the index is left as it was, not repaired.
TEST_F(TaskManagerTest, ADamagedIndexOutsideTheChainIsHarmless) {
    Chain().index = 500;
    Tasks().AddTaskProgress(TaskType::FishingNum, 1);
    Tasks().RefreshTaskProgress();
    Tasks().InitTaskDialogData(Tasks().taskPanel.Get(), 0);
    Tasks().ReceiveTaskCallback();
    EXPECT_EQ(Tasks().CurrentTask(), nullptr);
    EXPECT_EQ(Chain().index, 500);
}

// ProgressPercentText is static, so this needs neither the fixture nor a running game.
TEST(TaskProgressText, IsTheWholePercentageUntilTheGoal) {
    // Percentages are cut, not rounded (2 of 3 is 66%), and held between 0% and 100%: 7 of 3 gives
    // 100%, -1 of 4 gives 0%. A goal of 0 counts as reached whatever the progress, which also
    // avoids dividing by zero.
    const std::tuple<int, int, const char*> cases[] = {
        {0, 3, "0%"},   {1, 3, "33%"},  {2, 3, "66%"},   {3, 3, "100%"},
        {7, 3, "100%"}, {0, 0, "100%"}, {-2, 0, "100%"}, {-1, 4, "0%"},
    };
    for (const auto& [a, n, text] : cases) {
        EXPECT_EQ(rewards::TaskManager::ProgressPercentText(a, n), text) << a << "/" << n;
    }
}

}  // namespace
}  // namespace tasks_test
