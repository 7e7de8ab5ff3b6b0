// The daily tasks on the headless game: renewal on a new calendar day, progress capped at the
// goal, the last row counting the others, paying once, the reminder mark, a damaged record.
#include <gtest/gtest.h>

#include <fstream>

#include "core/data/GameEnums.h"
#include "engine/scene/Button.h"
#include "engine/scene/Text.h"
#include "rewards/DailyTasksManager.h"
#include "tests/rewards/TaskGameFixture.h"

namespace tasks_test {
namespace {

using core::DailyTaskType;

class DailyTasksTest : public TaskGameFixture {
  protected:
    rewards::DailyTasksManager& Daily() { return Game().Get<rewards::DailyTasksManager>(); }
    core::DailyTaskItem& Item(std::size_t i) { return Daily().taskData.data.at(i); }
    // Fills row 0 (the fish row) to its goal.
    void FinishFishRow() {
        for (int i = 0; i < Item(0).targetNum; ++i)
            Daily().AddTaskProgress(DailyTaskType::Fishing, 1);
    }
};

// 16:00 UTC is midnight on the game's calendar. Starting the game takes a few seconds of wall
// clock, so "before" is a minute ahead of the turn.
constexpr double kBeforeTurn = kNewYear + 16 * 3600 - 60;
constexpr double kAtTurn = kNewYear + 16 * 3600;

TEST_F(DailyTasksTest, TheListRenewsWhenTheDayTurnsAtFourInTheAfternoonUtcAndNotBefore) {
    StartGame(kNewYear);
    ASSERT_EQ(Daily().taskData.data.size(), 4u) << "the scene's list is the first one";
    FinishFishRow();
    Daily().AddTaskProgress(DailyTaskType::Turntable, 1);
    ASSERT_TRUE(Item(0).isFinish);

    StartGame(kBeforeTurn);  // the same calendar day: progress kept
    EXPECT_TRUE(Item(0).isFinish);
    EXPECT_EQ(Item(1).progress, 1);
    EXPECT_TRUE(Daily().IsRemind()) << "row 0 waits to be received";

    StartGame(kAtTurn);  // a new day: cleared, though row 0 was never received
    for (const auto& item : Daily().taskData.data) {
        EXPECT_EQ(item.progress, 0);
        EXPECT_FALSE(item.isFinish);
        EXPECT_FALSE(item.isReceive);
    }
    EXPECT_GE(Daily().taskData.refreshTime, static_cast<std::int64_t>(kAtTurn));
    EXPECT_LT(Daily().taskData.refreshTime, static_cast<std::int64_t>(kAtTurn) + 60);
    EXPECT_FALSE(Daily().IsRemind());
}

TEST_F(DailyTasksTest, ProgressStopsAtTheGoalAndAFinishedRowTakesNoMore) {
    StartGame();
    Daily().AddTaskProgress(DailyTaskType::UpgradeSkill, Item(2).targetNum + 7);
    EXPECT_EQ(Item(2).progress, Item(2).targetNum);
    EXPECT_TRUE(Item(2).isFinish);
    Daily().AddTaskProgress(DailyTaskType::UpgradeSkill, 1);
    EXPECT_EQ(Item(2).progress, Item(2).targetNum);
}

TEST_F(DailyTasksTest, ReceivingTheFirstThreeRowsFinishesTheLastAndEachPaysOnce) {
    StartGame();
    ASSERT_EQ(Item(3).type, DailyTaskType::Task);
    ASSERT_EQ(Item(3).targetNum, 3);
    FinishFishRow();
    EXPECT_TRUE(Daily().IsRemind());
    const int before = Manager().GetDiamondsNum();

    Daily().ReceiveTaskForPosition(0);
    Daily().ReceiveTaskForPosition(0);  // already received: nothing more
    EXPECT_FALSE(Daily().IsRemind()) << "the only finished row is paid";
    // Rows 1 and 2 as a watched skip ad would receive them.
    Daily().lookAdsPosition = 1;
    Daily().LookAdsGetTaskRewardCallback();
    Daily().ReceiveTaskForPosition(2);
    EXPECT_EQ(Item(3).progress, 3);
    EXPECT_TRUE(Item(3).isFinish);
    EXPECT_TRUE(Daily().IsRemind()) << "the last row waits";
    Daily().ReceiveTaskForPosition(3);
    Daily().ReceiveTaskForPosition(7);  // no such row
    Settle();

    const int paid = Item(0).rewardNum + Item(1).rewardNum + Item(2).rewardNum + Item(3).rewardNum;
    EXPECT_EQ(Manager().GetDiamondsNum(), before + paid);
    EXPECT_TRUE(Daily().taskData.isFinish);
    EXPECT_FALSE(Daily().IsRemind());
}

TEST_F(DailyTasksTest, TheDialogShowsSkipUntilFinishedThenReceiveThenReceived) {
    StartGame();
    Daily().InitTaskDialogData();
    engine::Node* content = Daily().dailyTaskPanel->FindDeep("dailyTaskContent");
    ASSERT_NE(content, nullptr);
    engine::Node* row0 = content->Find("row0");
    engine::Node* row3 = content->Find("row3");
    ASSERT_TRUE(row0 && row3);
    EXPECT_TRUE(row0->Find("skip")->IsActiveSelf());
    EXPECT_FALSE(row0->Find("receive")->IsActiveSelf());
    EXPECT_FALSE(row3->Find("skip")->IsActiveSelf());
    EXPECT_TRUE(row3->Find("unfinished")->IsActiveSelf());
    EXPECT_NE(row0->Find("title")->GetComponent<engine::Text>()->text.find(
                  std::to_string(Item(0).targetNum)),
              std::string::npos);
    EXPECT_EQ(row0->Find("reward")->GetComponent<engine::Text>()->text,
              "x" + std::to_string(Item(0).rewardNum));

    FinishFishRow();
    Daily().InitTaskDialogData();
    EXPECT_FALSE(row0->Find("skip")->IsActiveSelf());
    ASSERT_TRUE(row0->Find("receive")->IsActiveSelf());
    EXPECT_TRUE(row0->Find("receive")->GetComponent<engine::Button>()->interactable);
    row0->Find("receive")->GetComponent<engine::Button>()->Click();
    EXPECT_TRUE(Item(0).isReceive);
    EXPECT_FALSE(row0->Find("receive")->GetComponent<engine::Button>()->interactable);
}

TEST_F(DailyTasksTest, ADamagedRecordFallsBackToTheScenesList) {
    fs::create_directories(folder_ / "data");
    {
        std::ofstream out(folder_ / "data" / "records.json");
        out << R"({"TaskData": {"refreshTime": "soon", "data": [{"type": 99, "progress": "x"}]}})";
    }
    StartGame();
    ASSERT_EQ(Daily().taskData.data.size(), 4u);
    EXPECT_EQ(Item(3).type, DailyTaskType::Task);
    FinishFishRow();
    Daily().ReceiveTaskForPosition(0);
    EXPECT_EQ(Item(3).progress, 1);
}

}  // namespace
}  // namespace tasks_test
