// The seven-day sign-in on the headless game: paying once a day, the day turning at 16:00 UTC,
// the doubled receive, the week starting again, no catching up on missed days, a damaged record.
#include <gtest/gtest.h>

#include "core/data/GameEnums.h"
#include "core/data/RecordJson.h"
#include "core/prefs/Key.h"
#include "core/records/Records.h"
#include "engine/scene/Node.h"
#include "rewards/SignInManager.h"
#include "tests/rewards/TaskGameFixture.h"
#include "ui/UiManager.h"

namespace tasks_test {
namespace {

// 16:00 UTC is midnight on the game's calendar. Starting the game takes a few seconds of wall
// clock, so "before" is a minute ahead of the turn.
constexpr double kBeforeTurn = kNewYear + 16 * 3600 - 60;
constexpr double kAtTurn = kNewYear + 16 * 3600;
constexpr double kDaySeconds = 24 * 3600;

class SignInTest : public TaskGameFixture {
  protected:
    rewards::SignInManager& SignIn() { return Game().Get<rewards::SignInManager>(); }
    core::SignInDetailsData& Day(std::size_t i) { return SignIn().signInData.data.at(i); }
    bool DialogShown() {
        engine::Node* panel = Game().Get<ui::UiManager>().SignInPanel();
        return panel && panel->IsActiveSelf();
    }
    // Starts the game with the feature open (as the guide leaves it).
    void StartOpen(double wallClock) {
        StartGame(wallClock);
        if (!SignIn().IsShowSignIn()) SignIn().OpenSignIn();
        Settle();
    }
    // Receives and lets the flying diamonds land; returns the diamonds gained.
    int Receive(bool isDouble) {
        const int before = Manager().GetDiamondsNum();
        SignIn().ReceiveSignInReward(isDouble);
        Settle();
        return Manager().GetDiamondsNum() - before;
    }
};

TEST_F(SignInTest, TheFeatureStaysClosedAndItsButtonHiddenUntilOpened) {
    StartGame();
    Settle();
    EXPECT_FALSE(SignIn().IsShowSignIn());
    ASSERT_NE(SignIn().signInIcon.Get(), nullptr);
    EXPECT_EQ(SignIn().signInIcon.Get()->LocalScale().x, 0.0f);
    EXPECT_FALSE(DialogShown());

    SignIn().OpenSignIn();
    Settle();
    EXPECT_TRUE(SignIn().IsShowSignIn());
    EXPECT_FLOAT_EQ(SignIn().signInIcon.Get()->LocalScale().x, 1.0f);
    EXPECT_TRUE(DialogShown()) << "day 1 waits";
}

TEST_F(SignInTest, DayOnePaysOnceAndTheNextDayUnlocksAtFourInTheAfternoonUtcAndNotBefore) {
    StartOpen(kNewYear);
    ASSERT_EQ(SignIn().signInData.data.size(), 7u) << "the scene's calendar is the first one";
    ASSERT_EQ(Day(0).type, core::SignInRewardType::Diamond);
    const int dayOne = Day(0).num;
    EXPECT_EQ(Receive(false), dayOne);
    EXPECT_EQ(Receive(false), 0) << "a second receipt on the same day pays nothing";
    EXPECT_TRUE(SignIn().IsTodayReceived());
    EXPECT_FALSE(SignIn().ordinaryReceiveBtn.Get()->IsActiveSelf());
    EXPECT_FALSE(SignIn().doubleReceiveBtn.Get()->IsActiveSelf());

    StartOpen(kBeforeTurn);  // the same calendar day: still day 1, no dialog
    EXPECT_EQ(SignIn().signInData.index, 0);
    EXPECT_TRUE(Day(0).isReceived);
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(Receive(false), 0);

    StartOpen(kAtTurn);  // the next calendar day: day 2 waits and the dialog opens
    EXPECT_EQ(SignIn().signInData.index, 1);
    EXPECT_FALSE(Day(1).isReceived);
    EXPECT_TRUE(DialogShown());
    EXPECT_TRUE(SignIn().ordinaryReceiveBtn.Get()->IsActiveSelf());
}

TEST_F(SignInTest, TheDoubledReceivePaysTwiceTheDiamondsAndTwiceTheEquipment) {
    StartOpen(kNewYear);
    const int dayOne = Day(0).num;
    const int before = Manager().GetDiamondsNum();
    SignIn().ReceiveSignInRewardDouble();
    Settle();
    EXPECT_EQ(Manager().GetDiamondsNum() - before, 2 * dayOne);
    SignIn().ReceiveSignInReward(true);  // what a watched ad's grant calls afterwards
    Settle();
    EXPECT_EQ(Manager().GetDiamondsNum() - before, 2 * dayOne) << "the ad pays nothing more";

    StartOpen(kAtTurn);
    ASSERT_EQ(Day(1).type, core::SignInRewardType::Equipment);
    auto& goods = Manager().gameData.goodsData.goodsList;
    const auto entry = static_cast<std::size_t>(Day(1).index);
    ASSERT_LT(entry, goods.size());
    const int pieces = goods[entry].num;
    SignIn().ReceiveSignInReward(true);
    EXPECT_EQ(goods[entry].num, pieces + 2 * Day(1).num);
}

// A calendar stored at `index` with that day received the day before the game starts again
// `daysLater` calendar days after.
struct TurnCase {
    const char* name;
    int index;
    int daysLater;
    int expectedIndex;
};

class SignInTurnTest : public SignInTest, public testing::WithParamInterface<TurnCase> {};

TEST_P(SignInTurnTest, TheCalendarMovesOnByOneDayWhateverTheGap) {
    const TurnCase& c = GetParam();
    StartOpen(kNewYear);
    core::SignInData& data = SignIn().signInData;
    data.index = c.index;
    for (int i = 0; i <= c.index; ++i) data.data.at(static_cast<std::size_t>(i)).isReceived = true;
    data.signInTime = static_cast<std::int64_t>(kNewYear);
    SignIn().SaveSignData();

    StartOpen(kNewYear + c.daysLater * kDaySeconds);
    EXPECT_EQ(SignIn().signInData.index, c.expectedIndex);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(Day(static_cast<std::size_t>(i)).isReceived, i < c.expectedIndex) << "day " << i;
    }
    EXPECT_TRUE(DialogShown());
}

INSTANTIATE_TEST_SUITE_P(
    Days, SignInTurnTest,
    testing::Values(TurnCase{"DayThreeThenAWeekLater", 2, 7, 3},
                    TurnCase{"DaySevenThenTheNextDayStartsTheWeekAgain", 6, 1, 0},
                    TurnCase{"DaySevenThenAMonthLater", 6, 30, 0}),
    [](const testing::TestParamInfo<TurnCase>& param) { return std::string(param.param.name); });

TEST_F(SignInTest, ADamagedStoredCalendarFallsBackToTheScenesDays) {
    StartOpen(kNewYear);
    const core::SignInData scene = SignIn().signInData;

    // Days lost, the index kept: the days before it stay received.
    core::Records().Set(core::Key::SignInData,
                        core::Json{{"index", 2}, {"signInTime", 5}, {"data", core::Json::array()}});
    StartOpen(kNewYear);
    ASSERT_EQ(SignIn().signInData.data.size(), 7u);
    EXPECT_EQ(SignIn().signInData.index, 2);
    EXPECT_TRUE(Day(0).isReceived);
    EXPECT_TRUE(Day(1).isReceived);
    EXPECT_FALSE(Day(2).isReceived);
    EXPECT_EQ(Day(2).num, scene.data[2].num);

    // An index off the week and a record that is not an object: the scene's calendar.
    for (const core::Json& bad :
         {core::Json{{"index", 9}, {"data", core::RecordToJson(scene)["data"]}},
          core::Json("garbage")}) {
        core::Records().Set(core::Key::SignInData, bad);
        StartOpen(kNewYear);
        EXPECT_EQ(SignIn().signInData.index, 0) << bad.dump();
        EXPECT_EQ(SignIn().signInData.data.size(), 7u) << bad.dump();
        EXPECT_EQ(Receive(false), scene.data[0].num) << "day 1 is still paid";
    }
}

}  // namespace
}  // namespace tasks_test
