// The timed challenge on the real game, headless: the offer schedule on the wall clock, the
// stake, counting, winning, losing, going on by ad, the blind boxes, and a game reopened in the
// middle of a challenge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/GameApp.h"
#include "app/GameSetup.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/base/BaseUtils.h"
#include "core/prefs/Key.h"
#include "core/prefs/PlayerPrefsUtils.h"
#include "engine/scene/Button.h"
#include "engine/scene/Text.h"
#include "fishing/ChallengeScreens.h"
#include "fishing/FishCreaterManager.h"
#include "fishing/TimedChallengeManager.h"
#include "tests/support/TestFolder.h"
#include "ui/UiManager.h"

namespace fishing {
namespace {

namespace fs = std::filesystem;
// One simulated frame, so sixty of them make one second of game time.
constexpr float kFrame = 1.0f / 60.0f;
// A fixed start in Unix seconds, so no result depends on the clock of the machine running the
// tests.
constexpr double kStart = 1767225600.0;

// Holds one headless game per test, with its data in a folder of its own. Time moves in two ways:
// Frames and Seconds step the game, while Wall only jumps the wall clock. The game notices a jump
// when frames run afterwards, which is why a Wall call is usually followed by Seconds.
class TimedChallengeTest : public testing::Test {
  protected:
    void SetUp() override {
        folder_ = testsupport::TestFolder(
            "deepreel_challenge_" +
            std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run stopped before TearDown can leave a save behind, and the game would load it as its
        // own.
        fs::remove_all(folder_);
        Open();
    }
    void TearDown() override {
        // The game shuts down first, so it is no longer using the folder when it is deleted.
        Close();
        // With an error code the removal reports a failure instead of throwing out of the
        // teardown.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    void Open(double wallClock = kStart) {
        app::AppOptions options;
        options.headless = true;
        options.dataDir = (folder_ / "data").string();
        options.wallClock = wallClock;
        options.seed = 7;
        options.guides = false;  // no opening story holding the game clock
        app_ = std::make_unique<app::GameApp>(options);
        app::InstallGame(*app_);
        ASSERT_TRUE(app_->Start());
        // Loading takes a number of frames the tests do not fix, so this steps until the scene is
        // ready. The limit of 2000 frames, about 33 seconds of game time, turns a stuck start into
        // a failure instead of an endless loop.
        for (int i = 0; i < 2000 && !Ready(); ++i) app_->Frame(kFrame);
        ASSERT_TRUE(Ready()) << "the game scene did not start";
    }
    void Close() {
        // With no game open there is nothing to shut down, so a repeated call does no harm.
        if (!app_) return;
        app_->Shutdown();
        app_.reset();
    }
    // Closes the game and opens it again on the same data, `awaySeconds` of wall clock later.
    void Reopen(double awaySeconds) {
        // The time is read before Close, because the clock is reached through the app that Close
        // destroys.
        const double now = app_->GetManualWallClock()->NowUnixSeconds();
        Close();
        Open(now + awaySeconds);
    }

    static bool Ready() {
        // The order matters: the manager must exist before its components are asked for, and the
        // challenge component is checked before the fish prefabs. Only a filled prefab list counts
        // as loaded.
        return core::GameManager::instance != nullptr &&
               core::GameManager::instance->GameObject().Find<TimedChallengeManager>() &&
               !core::GameManager::instance->GameObject()
                    .Get<fishing::FishCreaterManager>()
                    .fishPrefabs.empty();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) app_->Frame(kFrame);
    }
    // Adding a half rounds to the nearest frame. 1.1 seconds is 66 frames, and a plain cast could
    // cut a result just under 66 down to 65.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
    // Moves the wall clock without running frames (a phone's clock changed, or time passed).
    void Wall(double seconds) { app_->GetManualWallClock()->Advance(seconds); }
    // Moves the wall clock to `seconds` after the stored end of the last offer.
    void WallSinceLastOffer(double seconds) {
        // Sets an absolute time, so the frames a test has already run do not shift the distance to
        // the last offer.
        app_->GetManualWallClock()->Set(static_cast<double>(LastTime()) + seconds);
    }
    // Uses the game's own time stamp, so expected values are in the same whole seconds as the
    // stored ones.
    static std::int64_t Now() { return core::BaseUtils::GetTimeStamp(true); }

    core::GameManager& Manager() { return *core::GameManager::instance; }
    TimedChallengeManager& Challenge() {
        return Manager().GameObject().Get<TimedChallengeManager>();
    }
    ui::UiManager& Ui() { return *ui::UiManager::instance; }
    ChallengeScreens& Screens() { return Manager().GameObject().Get<ChallengeScreens>(); }
    core::ChallengeData& Data() { return Manager().gameData.challengeData; }
    std::int64_t LastTime() {
        return core::PlayerPrefsUtils::GetLong(core::Key::timedChallengeLastTime);
    }
    // An empty handle counts as not shown, so a panel that does not exist can be asked about as
    // well.
    static bool Active(const engine::NodeHandle& panel) {
        return panel && panel->IsActiveInHierarchy();
    }
    engine::Button& AcceptButton() {
        return *Ui().challengePanel->Find("content/body/accept")->GetComponent<engine::Button>();
    }

    // The offer is open (diamonds given first), then accepted.
    void StartChallenge(int diamonds = 5) {
        // The default of 5 is exactly the stake, so a new game can just afford to join.
        Manager().AddDiamond(diamonds);
        // Opening the offer directly skips the twenty-minute schedule, which has its own tests.
        Challenge().ReadyTimedChallenge();
        Challenge().AcceptTheChallenge();
        // Gives the invitation time to scale away before the test goes on.
        Seconds(0.5f);
    }
    // Reports catches straight to the manager without any fish in the water, so the count is exact
    // and needs no frames.
    void CatchFish(int count) {
        for (int i = 0; i < count; ++i) Challenge().UpdateChallengeProgress();
    }
    // Stops with the victory panel open and the reward not yet taken, which is where the reward
    // tests begin.
    void WinChallenge() {
        StartChallenge();
        CatchFish(Data().targetFishNum);
        Seconds(0.2f);
    }
    // Three catches must stay below the drawn target, or this would win. The jump of 301 seconds
    // passes the 300-second end, and 1.1 seconds of frames let the one-second countdown notice it.
    void LoseChallenge() {
        StartChallenge();
        CatchFish(3);
        Wall(301);
        Seconds(1.1f);
    }

    fs::path folder_;
    // Empty between Close and Open. References taken from the manager before a Reopen must not be
    // used after it.
    std::unique_ptr<app::GameApp> app_;
};

// --- schedule -------------------------------------------------------------------------------

struct OfferCase {
    const char* name;
    double sinceLastOffer;  // wall-clock seconds, when the one-second check may come
    bool offered;
};

class OfferScheduleTest : public TimedChallengeTest,
                          public testing::WithParamInterface<OfferCase> {};

TEST_P(OfferScheduleTest, ComesTwentyWallClockMinutesAfterTheLast) {
    const OfferCase& c = GetParam();
    Seconds(5.5f);  // past the scene's settling time
    // With 1198 the frames below bring the distance to at most 1199.1 seconds, still under 1200,
    // so no offer may come. With 1200 the offer is due at the first check.
    WallSinceLastOffer(c.sinceLastOffer);
    Seconds(1.1f);  // the check runs once in here, with the wall clock at most 1.1 s on
    EXPECT_EQ(Ui().isShowTimedChallengePanel, c.offered);
    EXPECT_EQ(Active(Ui().challengePanel), c.offered);
}

// The short case stays two seconds below the limit, because the frames that lead to the check also
// move the wall clock. The last case is three days, 259200 seconds, and shows that a long wait
// still brings an offer.
INSTANTIATE_TEST_SUITE_P(Cases, OfferScheduleTest,
                         testing::Values(OfferCase{"TwoSecondsShort", 1198, false},
                                         OfferCase{"OnTheMinute", 1200, true},
                                         OfferCase{"DaysLater", 3 * 86400, true}),
                         [](const testing::TestParamInfo<OfferCase>& param) {
                             // The name becomes part of the test's name, so it may hold only
                             // letters, digits and underscores and must differ between cases.
                             return param.param.name;
                         });

TEST_F(TimedChallengeTest, TheFirstSecondsOfTheSceneNeverOffer) {
    // The offer is long overdue, so only the settling time can hold it back.
    WallSinceLastOffer(5000);
    Seconds(3.0f);
    EXPECT_FALSE(Ui().isShowTimedChallengePanel);
    Seconds(3.5f);  // 5 s of settling, then the one-second check
    EXPECT_TRUE(Ui().isShowTimedChallengePanel);
}

TEST_F(TimedChallengeTest, TheOfferClockStartsWithTheFirstGameAndSurvivesRestarts) {
    // The time is stored at the first start although no offer has been made. Loading runs some
    // frames, so it lies between the start and now instead of matching one exact value.
    EXPECT_GE(LastTime(), static_cast<std::int64_t>(kStart));
    EXPECT_LE(LastTime(), Now());
    // Neither 700 nor 600 seconds reaches 1200 alone. The offer can only come if the stored time
    // outlived the restart.
    Wall(700);
    Reopen(600);  // 1300 s after the first start, across the restart
    Seconds(7.0f);
    EXPECT_TRUE(Ui().isShowTimedChallengePanel);
}

TEST_F(TimedChallengeTest, DecliningRestartsTheClockAndAnOpenOfferIsNotRepeated) {
    Seconds(6.0f);
    Wall(1200);
    Seconds(1.5f);
    ASSERT_TRUE(Ui().isShowTimedChallengePanel);
    const int target = Data().targetFishNum;
    // Three seconds cover several one-second checks, each of which could have opened the offer
    // again.
    Seconds(3.0f);  // the dialog stays; no second offer draws a new target
    EXPECT_EQ(Data().targetFishNum, target);

    Screens().HideChallengeDialog(false);
    Seconds(0.5f);
    EXPECT_FALSE(Active(Ui().challengePanel));
    // The stamps are whole seconds and half a second of frames has passed, so a difference of one
    // is allowed.
    EXPECT_LE(std::llabs((LastTime()) - (Now())), 1);
    // Since declining, 0.5 + 1190 + 1.5 makes 1192 seconds, which is too early. The later 10 + 1.5
    // brings it to 1203.5, past the 1200 needed.
    Wall(1190);
    Seconds(1.5f);
    EXPECT_FALSE(Ui().isShowTimedChallengePanel);
    Wall(10);
    Seconds(1.5f);
    EXPECT_TRUE(Ui().isShowTimedChallengePanel);
}

TEST_F(TimedChallengeTest, AClockSetBackCountsTheIntervalFromNowInsteadOfWaitingForIt) {
    Seconds(6.0f);
    Wall(-86400);  // a day back: the last offer now lies in the future
    // One check has to move the stored time back to now. Left in the future, it would hold the
    // next offer off for a day and twenty minutes.
    Seconds(1.5f);
    EXPECT_LE(std::llabs((LastTime()) - (Now())), 2);
    Wall(1200);
    Seconds(1.5f);
    EXPECT_TRUE(Ui().isShowTimedChallengePanel);
}

// --- stake ----------------------------------------------------------------------------------

TEST_F(TimedChallengeTest, WithoutTheStakeTheJoinButtonIsOffRedAndJoiningPaysNothing) {
    // One diamond below the stake of 5.
    Manager().SetDiamondsNum(4);
    Challenge().ReadyTimedChallenge();
    EXPECT_FALSE(AcceptButton().interactable);
    const auto* cost =
        Ui().challengePanel->Find("content/body/accept/num")->GetComponent<engine::Text>();
    EXPECT_EQ(cost->text, "5");
    EXPECT_EQ(cost->color, Manager().colorRed);

    Challenge().AcceptTheChallenge();  // a script or a stale tap gets past the button
    EXPECT_EQ(Manager().GetDiamondsNum(), 4);
    EXPECT_FALSE(Data().isOpen);

    // 4 + 1 is exactly the stake, the smallest amount that may join.
    Manager().AddDiamond(1);
    Challenge().ReadyTimedChallenge();
    EXPECT_TRUE(AcceptButton().interactable);
    EXPECT_EQ(cost->color, Manager().colorWhite);
}

TEST_F(TimedChallengeTest, TheOpenInvitationsJoinButtonFollowsEveryDiamondChange) {
    Manager().SetDiamondsNum(4);
    Challenge().ReadyTimedChallenge();
    const auto* cost =
        Ui().challengePanel->Find("content/body/accept/num")->GetComponent<engine::Text>();
    ASSERT_FALSE(AcceptButton().interactable);

    // ReadyTimedChallenge is not called again here, so the change itself has to update the open
    // dialog.
    Manager().AddDiamond(1);  // diamonds arrive while the invitation is open
    EXPECT_TRUE(AcceptButton().interactable);
    EXPECT_EQ(cost->color, Manager().colorWhite);

    Manager().AddDiamond(-1);
    EXPECT_FALSE(AcceptButton().interactable);
    EXPECT_EQ(cost->color, Manager().colorRed);
}

TEST_F(TimedChallengeTest, JoiningPaysTheStakeOnceAndStartsFiveMinutesWithACountOfZero) {
    core::PlayerPrefsUtils::SetInt(core::Key::timedChallengeFishNum, 17);  // an old run's count
    Manager().SetDiamondsNum(12);
    Challenge().ReadyTimedChallenge();
    Challenge().AcceptTheChallenge();
    Challenge().AcceptTheChallenge();  // a second tap while the dialog scales away
    // 12 - 5 leaves 7, while a second payment would leave 2.
    EXPECT_EQ(Manager().GetDiamondsNum(), 7);
    EXPECT_TRUE(Data().isOpen);
    // No frame has run since joining, so the end can be compared exactly.
    EXPECT_EQ(Data().endTime, Now() + 300);
    EXPECT_EQ(Challenge().GetChallengeFishNum(), 0);
    const auto& targets = Challenge().challengeFishTargetNum;
    // The target is drawn at random, so the test only asks that it is one of the listed values.
    EXPECT_NE(std::find(targets.begin(), targets.end(), Data().targetFishNum), targets.end());

    Seconds(0.5f);
    EXPECT_FALSE(Ui().isShowTimedChallengePanel);
    EXPECT_TRUE(Active(Ui().challengeProgress));
    EXPECT_EQ(Ui().challengeProgress->Find("timeText")->GetComponent<engine::Text>()->text,
              "00:05:00");
}

// --- winning --------------------------------------------------------------------------------

TEST_F(TimedChallengeTest, TheTargetWinsOnceAndLaterCatchesChangeNothing) {
    StartChallenge();
    const int target = Data().targetFishNum;
    // One catch short of the target, to show that the win comes with the last fish and not before.
    CatchFish(target - 1);
    EXPECT_FALSE(Data().isComplete);
    EXPECT_EQ(Ui().challengeProgress->Find("bar/progressText")->GetComponent<engine::Text>()->text,
              std::to_string(target - 1) + "/" + std::to_string(target));
    CatchFish(1);
    EXPECT_TRUE(Data().isComplete);
    EXPECT_TRUE(Active(Ui().challengeVictoryPanel));
    EXPECT_FALSE(Active(Ui().challengeProgress));
    CatchFish(5);
    EXPECT_EQ(Challenge().GetChallengeFishNum(), target);
    // 400 seconds pass the 300-second end of the run, and the frames after it give the countdown a
    // chance to act.
    Wall(400);
    Seconds(1.5f);  // the end time passing does not turn a win into a loss
    EXPECT_FALSE(Data().isFailure);
}

TEST_F(TimedChallengeTest, TheVictoryRewardIsPaidOnceHoweverOftenReceiveIsPressed) {
    WinChallenge();
    const int before = Manager().GetDiamondsNum();
    // Both presses come before any frame, while the panel is still closing. A second payment would
    // show as 20 instead of 10.
    Screens().HideChallengeVictoryPanel();
    Screens().HideChallengeVictoryPanel();
    Seconds(1.0f);
    EXPECT_EQ(Manager().GetDiamondsNum(), before + 10);
    EXPECT_FALSE(Data().isOpen);
    EXPECT_FALSE(Data().isComplete);
    // Taking the reward ends the challenge, and the wait for the next offer counts from here.
    EXPECT_LE(std::llabs((LastTime()) - (Now())), 1);
}

TEST_F(TimedChallengeTest, TheBlindBoxesHoldZeroTenTenAndTwentyAndPayTheChosenOneOnce) {
    WinChallenge();
    Challenge().DoubleChallengeRewardCallback();
    ASSERT_TRUE(Active(Ui().blindBoxPanel));
    EXPECT_FALSE(Active(Ui().challengeVictoryPanel));
    // A sorted copy is compared because the order of the boxes is not fixed. The manager's own
    // list keeps its order, which the prize below depends on.
    std::vector<int> values = Challenge().blindBoxDiamondNum;
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (std::vector<int>{0, 10, 10, 20}));

    const int before = Manager().GetDiamondsNum();
    Challenge().ReceiveBlindBoxReward();  // nothing chosen yet
    // A payment could arrive late, so the balance is read only after a second of frames.
    Seconds(1.0f);
    EXPECT_EQ(Manager().GetDiamondsNum(), before);
    EXPECT_TRUE(Data().isComplete);

    engine::Node& boxes = *Ui().blindBoxPanel->Find("content/boxes");
    Challenge().BlindBoxItemOnClickListener(*boxes.Find("box2"), 2);
    Challenge().BlindBoxItemOnClickListener(*boxes.Find("box0"), 0);  // a second choice
    EXPECT_EQ(Challenge().chooseBlindBoxPosition, 2);
    EXPECT_FALSE(boxes.Find("box0/icon")->GetComponent<engine::Button>()->interactable);
    Seconds(1.0f);  // the box opens, the receive button shows
    EXPECT_TRUE(Active(Ui().blindBoxPanel->Find("content/receive")->Handle()));

    // Read by the chosen position. The prize may be 0, and the challenge must still end and the
    // panel close.
    const int prize = Challenge().blindBoxDiamondNum[2];
    Challenge().ReceiveBlindBoxReward();
    Challenge().ReceiveBlindBoxReward();
    Seconds(1.0f);
    EXPECT_EQ(Manager().GetDiamondsNum(), before + prize);
    EXPECT_FALSE(Data().isOpen);
    EXPECT_FALSE(Active(Ui().blindBoxPanel));
}

// --- losing ---------------------------------------------------------------------------------

TEST_F(TimedChallengeTest, TheEndTimePassingLosesWithinASecondAndLaterCatchesDoNotCount) {
    StartChallenge();
    CatchFish(3);
    Wall(301);
    CatchFish(1);  // after the end, before the countdown noticed
    Seconds(1.1f);
    EXPECT_TRUE(Data().isFailure);
    EXPECT_TRUE(Active(Ui().challengeFailurePanel));
    EXPECT_FALSE(Active(Ui().challengeProgress));
    // Enough catches to win if they counted. The count must stay at the 3 made before the end.
    CatchFish(Data().targetFishNum);  // fish caught behind the failure panel
    EXPECT_EQ(Challenge().GetChallengeFishNum(), 3);
    EXPECT_FALSE(Data().isComplete);
}

TEST_F(TimedChallengeTest, AWatchedAdGivesFiveMoreMinutesAndKeepsTheCount) {
    LoseChallenge();
    // The old end is now about 52 seconds past. Five minutes added to it would leave only about
    // 248, so the check below shows that the new run counts from the grant.
    Wall(50);
    Challenge().LookAdsContinueToChallengeCallback();
    EXPECT_FALSE(Data().isFailure);
    EXPECT_TRUE(Data().isOpen);
    EXPECT_EQ(Data().endTime, Now() + 300);
    EXPECT_EQ(Challenge().GetChallengeFishNum(), 3);
    EXPECT_FALSE(Active(Ui().challengeFailurePanel));
    EXPECT_TRUE(Active(Ui().challengeProgress));
    // A grant arriving again, with no lost challenge, changes nothing.
    const std::int64_t endTime = Data().endTime;
    // Moves the clock so that an end time set again would differ by 10 seconds and be noticed.
    Wall(10);
    Challenge().LookAdsContinueToChallengeCallback();
    EXPECT_EQ(Data().endTime, endTime);
}

TEST_F(TimedChallengeTest, LeavingKeepsTheStakeLostAndRestartsTheOfferClock) {
    LoseChallenge();
    // The stake was already paid on joining, so an unchanged balance means it is not given back.
    const int diamonds = Manager().GetDiamondsNum();
    Screens().HideChallengeFailurePanel(false);
    Seconds(1.0f);
    EXPECT_EQ(Manager().GetDiamondsNum(), diamonds);
    EXPECT_FALSE(Data().isOpen);
    EXPECT_FALSE(Data().isFailure);
    EXPECT_LE(std::llabs((LastTime()) - (Now())), 2);
    EXPECT_FALSE(Active(Ui().challengeFailurePanel));
}

TEST_F(TimedChallengeTest, AClockSetBackDuringARunNeverLeavesMoreThanFiveMinutes) {
    StartChallenge();
    // An hour back would leave 3900 seconds on a run of 300 if the end stayed where it was.
    Wall(-3600);
    Seconds(1.1f);
    EXPECT_LE(std::llabs((Data().endTime) - (Now() + 300)), 2);
    EXPECT_FALSE(Data().isFailure);
}

// --- restarts -------------------------------------------------------------------------------

TEST_F(TimedChallengeTest, AReopenedGameShowsTheRunningBarWithItsStoredCountAndClock) {
    StartChallenge();
    CatchFish(4);
    // A copy, not a reference, because Reopen destroys the manager that holds the data.
    const core::ChallengeData before = Data();
    Wall(60);
    Reopen(30);  // 90 s and the loading screen's few seconds later: 3 minutes and some left
    Seconds(1.1f);
    EXPECT_EQ(Data(), before);
    EXPECT_TRUE(Active(Ui().challengeProgress));
    EXPECT_EQ(Ui().challengeProgress->Find("bar/progressText")->GetComponent<engine::Text>()->text,
              "4/" + std::to_string(before.targetFishNum));
    // Only hours and minutes are compared. 300 - 90 leaves 3:30, so loading and the frames can
    // take up to 30 seconds before the minute changes.
    EXPECT_EQ(
        Ui().challengeProgress->Find("timeText")->GetComponent<engine::Text>()->text.substr(0, 6),
        "00:03:");
}

TEST_F(TimedChallengeTest, AnEndThatPassedWhileClosedShowsTheFailureWithinASecond) {
    StartChallenge();
    // The end passes while no game is running, so the loss is found by the countdown after loading
    // and not during it.
    Reopen(400);
    EXPECT_FALSE(Active(Ui().challengeProgress));
    Seconds(1.1f);
    EXPECT_TRUE(Data().isFailure);
    EXPECT_TRUE(Active(Ui().challengeFailurePanel));
    // This time the loss itself is in the save, so no second of frames is needed before the panel
    // shows.
    Reopen(10);  // still lost after another restart: the panel comes back at once
    EXPECT_TRUE(Active(Ui().challengeFailurePanel));
}

TEST_F(TimedChallengeTest, AWinNotTakenBeforeClosingIsOfferedAgainInsteadOfBlockingForever) {
    WinChallenge();
    // Long enough for a new offer to be overdue, so the unclaimed win is what holds it back.
    Reopen(5000);
    EXPECT_TRUE(Active(Ui().challengeVictoryPanel));
    Seconds(7.0f);
    EXPECT_FALSE(Ui().isShowTimedChallengePanel);  // no new offer over the open win
    const int before = Manager().GetDiamondsNum();
    Screens().HideChallengeVictoryPanel();
    Seconds(1.0f);
    EXPECT_EQ(Manager().GetDiamondsNum(), before + 10);
    EXPECT_FALSE(Data().isOpen);
}

}  // namespace
}  // namespace fishing
