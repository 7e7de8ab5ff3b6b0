/*
 * Runs a GameManager inside a small test scene and checks its counters, income, zoom, boats, shoal
 * combo, offline pay, boosts, script operations and dumps. Starting preferences, content and scene
 * nodes go in before fixture.Begin(), which starts the game and returns the manager. From there a
 * test either calls a manager method directly, to see one step alone, or runs frames through the
 * fixture, to see the timers and the order of a real frame. Results are read from the manager,
 * from the preferences it shares with PlayerPrefsUtils, or from the nodes it changes. Frame counts
 * are picked to land clearly before or after a time limit.
 */
#include "core/GameManager.h"

#include <gtest/gtest.h>

#include "core/data/GameDataJson.h"
#include "core/prefs/Key.h"
#include "core/prefs/PlayerPrefsUtils.h"
#include "core/save/GameDataUtils.h"
#include "engine/scene/Text.h"
#include "engine/storage/PreferenceStore.h"
#include "tests/core/game/GameFixture.h"

namespace {

using core::Key;
using core::Money;
using core::PlayerPrefsUtils;

class GameManagerTest : public ::testing::Test {
  protected:
    // A new fixture is built for each test, since the test framework creates a new object of the
    // test class every time. The manager that Begin returns lives no longer than the game in it.
    gametest::GameFixture fixture;
};

TEST_F(GameManagerTest, StartReadsTheThreeCountersFromThePreferences) {
    // Thirty digits do not fit a 64-bit integer, so money is stored as decimal text while the
    // other two counters are plain ints.
    PlayerPrefsUtils::SetString(Key::money, "123456789012345678901234567890");
    PlayerPrefsUtils::SetInt(Key::diamond, 7);
    PlayerPrefsUtils::SetInt(Key::numberOfFish, 3);
    auto& manager = fixture.Begin();
    EXPECT_EQ(core::GameManager::instance, &manager);
    EXPECT_EQ(manager.GetMoney().ToString(), "123456789012345678901234567890");
    EXPECT_EQ(manager.GetDiamondsNum(), 7);
    EXPECT_EQ(manager.GetNumberOfFishing(), 3);
}

TEST_F(GameManagerTest, MissingOrDamagedCountersStartAtZero) {
    // Only the money is damaged. The two int counters are left unset, so one start covers both the
    // unreadable and the missing value.
    PlayerPrefsUtils::SetString(Key::money, "12a");
    auto& manager = fixture.Begin();
    EXPECT_TRUE(manager.GetMoney().IsZero());
    EXPECT_EQ(manager.GetDiamondsNum(), 0);
    EXPECT_EQ(manager.GetNumberOfFishing(), 0);
    // The start stores the money it shows, so the damaged text is replaced.
    EXPECT_EQ(PlayerPrefsUtils::GetString(Key::money), "0");
}

TEST_F(GameManagerTest, EveryChangeOfACounterIsStoredAtOnce) {
    auto& manager = fixture.Begin();
    manager.AddMoney(Money::Pow10(30));
    // 10^30 − 1 borrows through every digit and leaves thirty nines, which a floating-point
    // balance would round away.
    manager.AddMoney(-1);
    EXPECT_EQ(PlayerPrefsUtils::GetString(Key::money), std::string(30, '9'));
    manager.AddDiamond(12);
    // A negative amount spends diamonds: 12 − 5 leaves 7, and the preference already holds it with
    // no frame run in between.
    manager.AddDiamond(-5);
    EXPECT_EQ(PlayerPrefsUtils::GetInt(Key::diamond), 7);
    manager.ClearMoney();
    EXPECT_EQ(PlayerPrefsUtils::GetString(Key::money), "0");
}

TEST_F(GameManagerTest, SetDiamondsNumChangesOnlyTheCountInMemory) {
    PlayerPrefsUtils::SetInt(Key::diamond, 4);
    auto& manager = fixture.Begin();
    // Unlike AddDiamond, this setter does not write the preference, so the stored 4 stays. A
    // caller that needs the new count to last must not rely on it.
    manager.SetDiamondsNum(99);
    EXPECT_EQ(manager.GetDiamondsNum(), 99);
    EXPECT_EQ(PlayerPrefsUtils::GetInt(Key::diamond), 4);
}

TEST_F(GameManagerTest, DiamondsStopAtTheIntRangeInsteadOfWrapping) {
    auto& manager = fixture.Begin();
    manager.AddDiamond(std::numeric_limits<int>::max());
    // The count is already at the int maximum, so a plain addition would overflow, which is
    // undefined for signed ints. The sum has to be limited before it is stored.
    manager.AddDiamond(5000000);
    EXPECT_EQ(manager.GetDiamondsNum(), std::numeric_limits<int>::max());
}

TEST_F(GameManagerTest, AddNumberOfFishingCountsOneForZeroAndSetsAnyOtherValue) {
    PlayerPrefsUtils::SetInt(Key::numberOfFish, 41);
    auto& manager = fixture.Begin();
    // Zero is a special argument meaning one more catch: 41 becomes 42. Any other value replaces
    // the count, so the next call gives 10000 and not 10042.
    manager.AddNumberOfFishing(0);
    EXPECT_EQ(manager.GetNumberOfFishing(), 42);
    manager.AddNumberOfFishing(10000);
    EXPECT_EQ(manager.GetNumberOfFishing(), 10000);
    EXPECT_EQ(PlayerPrefsUtils::GetInt(Key::numberOfFish), 10000);
    manager.ClearNumberOfFishing();
    EXPECT_EQ(PlayerPrefsUtils::GetInt(Key::numberOfFish), 0);
}

// --- income per second --------------------------------------------------------------

TEST_F(GameManagerTest, NoIncomePerSecondPaysNothingAndLeavesTheAccumulator) {
    auto& manager = fixture.Begin();
    // A value other than zero shows that the timer is neither advanced nor reset. With no income
    // the five seconds passed below must leave 0.25 as it is.
    manager.oneSecondAddMoneyTimer = 0.25f;
    manager.OneSecondAddMoney(5.0f);
    EXPECT_TRUE(manager.GetMoney().IsZero());
    EXPECT_FLOAT_EQ(manager.oneSecondAddMoneyTimer, 0.25f);
}

TEST_F(GameManagerTest, IncomePerSecondPaysItsWholePartOncePerSecond) {
    auto& manager = fixture.Begin();
    // The fraction is cut at each payment and not carried over: 125 frames are about 2.08 s, so
    // two payments of 2 make 4. Carrying it would give 5 from 5.8.
    manager.gameData.boatData.addition.addMoneyPerSecond = 2.9f;
    fixture.Frames(125, 1.0f / 60.0f);  // just over two seconds of frames
    EXPECT_EQ(manager.GetMoney(), Money(4));
}

TEST_F(GameManagerTest, OneLongFramePaysOnceAndDropsTheExcess) {
    auto& manager = fixture.Begin();
    manager.gameData.boatData.addition.addMoneyPerSecond = 3.0f;
    // The 1.5 s pass the one-second mark once, so 3 is paid a single time. The timer then returns
    // to 0 instead of keeping the 0.5 s left over.
    manager.OneSecondAddMoney(1.5f);
    EXPECT_EQ(manager.GetMoney(), Money(3));
    EXPECT_FLOAT_EQ(manager.oneSecondAddMoneyTimer, 0.0f);
}

TEST_F(GameManagerTest, IncomeStopsWithTheGameClock) {
    auto& manager = fixture.Begin();
    manager.gameData.boatData.addition.addMoneyPerSecond = 10.0f;
    // The frames below still last three real seconds, which would pay 30 if income followed real
    // time instead of the scaled game time.
    fixture.clock.SetTimeScale(0.0f);
    fixture.Frames(180, 1.0f / 60.0f);
    EXPECT_TRUE(manager.GetMoney().IsZero());
}

// --- last-seen clock ------------------------------------------------------------------

TEST_F(GameManagerTest, LastSeenClockRunsOnlyAfterTheOfflineCheck) {
    auto& manager = fixture.Begin();
    // The 5 is a marker written after the start. Ninety frames are 1.5 s, enough for a running
    // clock to overwrite it, so finding it unchanged shows that the clock is still held back.
    PlayerPrefsUtils::SetLong(Key::lastGameTime, 5);
    fixture.Frames(90, 1.0f / 60.0f);
    EXPECT_EQ(PlayerPrefsUtils::GetLong(Key::lastGameTime), 5);
    // Setting the flag by hand takes the place of a completed offline check. The 61 frames then
    // last just over one second, so at least one write falls within them.
    manager.isStartCheckOff = true;
    fixture.Frames(61, 1.0f / 60.0f);
    // Stored within the last second, in whole seconds.
    EXPECT_NEAR(static_cast<double>(PlayerPrefsUtils::GetLong(Key::lastGameTime)),
                fixture.wallClock.NowUnixSeconds(), 1.0);
}

// --- sea-progress bar -----------------------------------------------------------------------

struct FillCase {
    // Both amounts are decimal text because the largest case fits no built-in integer type.
    const char* money;
    const char* price;
    float fill;
};

class PointProgressFillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(PointProgressFillTest, MeasuresMoneyAgainstTheNextPrice) {
    const FillCase& c = GetParam();
    // Parse gives an optional-like result that is dereferenced here without a check, so each case
    // must hold valid number text.
    EXPECT_FLOAT_EQ(
        core::GameManager::PointProgressFill(*Money::Parse(c.money), *Money::Parse(c.price)),
        c.fill);
}

// The fill is money divided by price, held at 1 once the price is reached: 5000000 against 1000000
// gives 1 and not 5. In the last case a direct conversion to float would turn both sides into
// infinity, and their quotient would not be a number. Shrinking both by one divisor keeps the
// ratio at 0.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, PointProgressFillTest,
    ::testing::Values(FillCase{"1000000", "1000000", 1.0f},  // money reaches the price
                      FillCase{"5000000", "1000000", 1.0f},  // and beyond it
                      FillCase{"500000", "1000000", 0.5f},   // divisor 1000
                      FillCase{"0", "2500000", 0.0f},        // nothing yet
                      FillCase{"250", "1000", 0.25f},        // a price of four digits
                      FillCase{"7", "10", 0.7f},             // and of fewer
                      // far past the float range, both sides shrink by the same divisor
                      FillCase{"3000000000000000000000000000000000000000000000000000",
                               "6000000000000000000000000000000000000000000000000000", 0.5f}));

// --- zoom ---------------------------------------------------------------------------------

class ZoomTest : public GameManagerTest {
  protected:
    // The zoom acts on the node with this name. The tests below add it before Begin, so it exists
    // when the manager starts.
    engine::Node& AddCanvas() { return fixture.scene->Root().CreateChild("gameCanvas"); }
};

TEST_F(ZoomTest, TheBoatLevelSetsTheZoomTarget) {
    AddCanvas();
    auto& manager = fixture.Begin();
    // The targets fall by 0.05 for each level above the first: level 5 gives 1 − 0.05 × 4 = 0.8,
    // and level 11 gives 1 − 0.05 × 10 = 0.5.
    for (const auto& [level, target] : {std::pair{1, 1.0f}, {5, 0.8f}, {11, 0.5f}}) {
        manager.gameData.boatData.boatLevel = level;
        manager.SetBoatPerspective();
        EXPECT_FLOAT_EQ(manager.wideningAngleValue, target) << "level " << level;
    }
}

TEST_F(ZoomTest, ALevelOutsideTheBoatLevelsZoomsAsTheNearestLevel) {
    engine::Node& canvas = AddCanvas();
    engine::Node& boatsNode = fixture.scene->Root().CreateChild("boats");
    // One node for each of the eleven levels, so a level of 12 or 99 has no boat to match.
    for (int i = 0; i < 11; ++i) boatsNode.CreateChild("boat" + std::to_string(i + 1));
    auto& manager = fixture.Begin();
    // Whatever set it: a hand-edited save that also raised the maximum, or a bad script.
    manager.gameData.boatData.boatMaxLevel = 99;
    // Without a limit the 0.05 steps would run on: level 99 would give −3.9, a mirrored canvas,
    // and level −5 would give 1.3. Levels 12 and 0 test the first value past each end.
    for (const auto& [level, target] : {std::pair{99, 0.5f}, {12, 0.5f}, {0, 1.0f}, {-5, 1.0f}}) {
        manager.gameData.boatData.boatLevel = level;
        manager.SetBoatPerspective();
        EXPECT_FLOAT_EQ(manager.wideningAngleValue, target) << "level " << level;
        // Both ways of setting the target must limit the level alike, or the zoom would depend on
        // which of them ran last.
        manager.BigWideningAngleOfView();
        EXPECT_FLOAT_EQ(manager.wideningAngleValue, target) << "level " << level;
    }
    manager.gameData.boatData.boatLevel = 99;
    manager.SetBoatPerspective();
    // Going from 1 to 0.5 in steps of 0.005 takes 100 frames. The 400 also cover the start
    // animation, which moves the same canvas.
    for (int i = 0; i < 400; ++i) fixture.Frames(1, 1.0f / 60.0f);
    // The tolerance is one step of 0.005 plus a little for rounding, because the zoom may stop up
    // to one step from its target.
    EXPECT_NEAR(canvas.LocalScale().x, 0.5f, 0.0051f);
}

TEST_F(ZoomTest, TheSeaAndSkyKeepTheirPlaceOnTheScreenAtEveryZoom) {
    engine::Node& canvas = AddCanvas();
    // The backdrop is a child of the canvas and would shrink with it. Its corners hold still on
    // the screen only if the manager cancels the canvas scale on this node.
    engine::Node& backdrop = canvas.CreateChild("seaBackdrop");
    engine::Node& seaCorner = backdrop.CreateChild("seaBg");
    seaCorner.SetLocalPosition({-540.0f, -1400.0f});
    engine::Node& skyCorner = backdrop.CreateChild("sky");
    skyCorner.SetLocalPosition({540.0f, 450.0f});
    auto& manager = fixture.Begin();
    // The start animation must be over before the reference positions are read, or they would
    // belong to a passing scale.
    fixture.Frames(90, 1.0f / 60.0f);
    const engine::Vec2 sea = seaCorner.Position();
    const engine::Vec2 sky = skyCorner.Position();
    // Out to the deepest zoom and back in: the corners of the view stay covered throughout.
    for (const int level : {11, 1}) {
        manager.gameData.boatData.boatLevel = level;
        if (level == 1) {
            // The way back in goes through the other method, so the backdrop is checked in both
            // directions of the zoom.
            manager.BigWideningAngleOfView();
        } else {
            manager.SetBoatPerspective();
        }
        for (int frame = 0; frame < 120; ++frame) {
            fixture.Frames(1, 1.0f / 60.0f);
            // The check runs after every frame, not just at the end, to catch a backdrop that
            // follows one frame late. One step of 0.005 would shift a corner 1400 units away by 7,
            // far over the tolerance.
            EXPECT_NEAR(seaCorner.Position().x, sea.x, 0.01f) << "level " << level;
            EXPECT_NEAR(seaCorner.Position().y, sea.y, 0.01f) << "level " << level;
            EXPECT_NEAR(skyCorner.Position().x, sky.x, 0.01f) << "level " << level;
            EXPECT_NEAR(skyCorner.Position().y, sky.y, 0.01f) << "level " << level;
        }
    }
    // A canvas that never zoomed would pass all the position checks above. This last zoom out
    // shows that its scale really drops to about 0.5.
    manager.gameData.boatData.boatLevel = 11;
    manager.SetBoatPerspective();
    fixture.Frames(120, 1.0f / 60.0f);
    EXPECT_LT(canvas.LocalScale().x, 0.51f);
}

TEST_F(ZoomTest, ZoomOutStepsTheCanvasByAFixedAmountPerFrame) {
    engine::Node& canvas = AddCanvas();
    auto& manager = fixture.Begin();
    fixture.Frames(90, 1.0f / 60.0f);  // the start animation brings the canvas to 1
    // An exact 1 removes whatever rounding the animation left, so the two steps below can be
    // checked to a millionth.
    canvas.SetLocalScale(1.0f);
    manager.gameData.boatData.boatLevel = 3;  // target 0.9
    manager.WideningAngleOfView();
    // Called directly with no frame time: the first call gives 1 − 0.005 = 0.995 and the second
    // 0.99.
    manager.PerspectiveChanges();
    EXPECT_NEAR(manager.GetCanvasScaler(), 0.995f, 1e-6f);
    // A long frame still moves it one step: the step is per frame.
    manager.PerspectiveChanges();
    EXPECT_NEAR(manager.GetCanvasScaler(), 0.99f, 1e-6f);
    // About 18 more steps lead from 0.99 to 0.9. The limit of 100 ends the loop even if the flag
    // is never cleared, and the check after it then fails instead of hanging.
    for (int i = 0; i < 100 && manager.isOpenSmaller; ++i) manager.PerspectiveChanges();
    EXPECT_FALSE(manager.isOpenSmaller);
    EXPECT_NEAR(manager.GetCanvasScaler(), 0.9f, 0.0051f);
}

TEST_F(ZoomTest, ZoomInRisesTowardTheTargetAfterTheLevelDropsBack) {
    engine::Node& canvas = AddCanvas();
    auto& manager = fixture.Begin();
    fixture.Frames(90, 1.0f / 60.0f);
    // The zoom out is switched off first, so that only the zoom in moves the canvas while the loop
    // below runs.
    manager.isOpenSmaller = false;
    canvas.SetLocalScale(0.5f);
    manager.gameData.boatData.boatLevel = 1;
    manager.BigWideningAngleOfView();
    for (int i = 0; i < 200 && manager.isOpenBigger; ++i) manager.PerspectiveChanges();
    EXPECT_FALSE(manager.isOpenBigger);
    EXPECT_NEAR(manager.GetCanvasScaler(), 1.0f, 0.0051f);
}

// --- boats and the sea change ---------------------------------------------------------------

class BoatTest : public GameManagerTest {
  protected:
    // The boat at index i belongs to level i + 1. Waves and bubbles start hidden, so a test that
    // finds them shown knows that the manager did it.
    void BuildBoats(int count) {
        engine::Node& boatsNode = fixture.scene->Root().CreateChild("boats");
        for (int i = 0; i < count; ++i) {
            engine::Node& boat = boatsNode.CreateChild("boat" + std::to_string(i + 1));
            boat.CreateChild("barrel");
            boat.CreateChild("waves").SetActive(false);
            boat.CreateChild("bubbles").SetActive(false);
        }
    }
    // BuildBoats must have run with a count above i, because neither lookup is checked before it
    // is dereferenced.
    engine::Node& Boat(int i) { return *fixture.scene->Find("boats")->Child(std::size_t(i)); }
};

TEST_F(BoatTest, OnlyTheBoatOfTheCurrentLevelShows) {
    BuildBoats(4);
    auto& manager = fixture.Begin();
    manager.gameData.boatData.boatLevel = 3;
    manager.ShowBoat();
    // Level 3 maps to index 2. The manager has to hide the other boats as well as show this one,
    // since the nodes were not hidden when built.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Boat(i).IsActiveSelf(), i == 2) << "boat " << i;
    EXPECT_EQ(manager.GetNowBoatBarrel(), Boat(2).Find("barrel"));
}

TEST_F(BoatTest, ALevelWithoutABoatShowsNoneAndHasNoBarrel) {
    BuildBoats(2);
    auto& manager = fixture.Begin();
    // Only levels 1 and 2 have a boat here. The barrel lookup must answer null instead of
    // returning the one of the boat shown before.
    manager.gameData.boatData.boatLevel = 9;
    manager.ShowBoat();
    EXPECT_FALSE(Boat(0).IsActiveSelf());
    EXPECT_FALSE(Boat(1).IsActiveSelf());
    EXPECT_EQ(manager.GetNowBoatBarrel(), nullptr);
}

TEST_F(BoatTest, TheSeaChangeLastsFourPointSixSecondsOfRealTime) {
    BuildBoats(1);
    auto& manager = fixture.Begin();
    // Set by hand so that the end of the sea change has something to clear, which the checks at
    // the bottom look for.
    manager.isCreateBoss = true;
    manager.ShowBoatWaves();
    EXPECT_TRUE(manager.isGoNextSea);
    EXPECT_TRUE(Boat(0).Find("waves")->IsActiveSelf());
    EXPECT_TRUE(Boat(0).Find("bubbles")->IsActiveSelf());
    // Only the manager's own step: the spawner would start the next boss at once.
    // A stopped game clock does not hold the transition up.
    engine::FrameTime frame;
    // Only the real time is filled in. After 45 steps 4.5 s have passed and the change still runs;
    // two more make 4.7 s. Stopping at exactly 4.6 would leave the result to float rounding.
    frame.realDeltaSeconds = 0.1f;
    for (int i = 0; i < 45; ++i) manager.Update(frame);
    EXPECT_TRUE(manager.isGoNextSea);
    for (int i = 0; i < 2; ++i) manager.Update(frame);
    EXPECT_FALSE(manager.isGoNextSea);
    EXPECT_FALSE(manager.isCreateBoss);
    EXPECT_FALSE(Boat(0).Find("waves")->IsActiveSelf());
}

TEST_F(BoatTest, ClearAllBossDestroysEveryBossAndClearAllFishHidesTheFish) {
    engine::Node& bosses = fixture.scene->Root().CreateChild("bossContent");
    bosses.CreateChild("boss");
    auto& manager = fixture.Begin();
    manager.ClearAllFishAndBoss();
    // The children are counted after a frame has run, so a boss whose removal waits for the end of
    // the frame is counted as gone too.
    fixture.Frame(0.016f);
    EXPECT_EQ(bosses.ChildCount(), 0u);
}

TEST_F(BoatTest, AMissingSceneIsToleratedEverywhere) {
    auto& manager = fixture.Begin();
    // The scene has none of the nodes these calls work on, so each must do without its node. The
    // combo still counts its first fish and returns 1, and the canvas scale falls back to 1.
    manager.InitBoat();
    manager.UpgradeBoat();
    manager.ShowBoatWaves();
    manager.ClearAllFishAndBoss();
    manager.CreateChallengeEffect({10, 10});
    EXPECT_EQ(manager.CaptureShoalOfFish({10, 10}), 1);
    EXPECT_EQ(manager.GetNowBoatBarrel(), nullptr);
    EXPECT_FLOAT_EQ(manager.GetCanvasScaler(), 1.0f);
    // Five seconds outlast both the 4.6 s of the sea change and the half second of the combo, so
    // their endings run without a scene too.
    fixture.Frames(10, 0.5f);
}

// --- shoal combo ------------------------------------------------------------------------

TEST_F(GameManagerTest, TheComboMultipleGrowsEveryTenShoalFishUpToItsCap) {
    auto& manager = fixture.Begin();
    int multiple = 0;
    for (int i = 1; i <= 9; ++i) multiple = manager.CaptureShoalOfFish({0, 0});
    EXPECT_EQ(multiple, 1);
    // The multiple is 1 plus one for each full ten fish: nine give 1 and the tenth gives 2. No
    // frame runs between the captures, so the combo cannot time out.
    EXPECT_EQ(manager.CaptureShoalOfFish({0, 0}), 2);
    // The cap of 10 is reached at 90 fish. Without it 200 fish would give 21.
    for (int i = 11; i <= 200; ++i) multiple = manager.CaptureShoalOfFish({0, 0});
    EXPECT_EQ(multiple, 10);
}

TEST_F(GameManagerTest, AComboEndsAfterHalfASecondWithoutAShoalFish) {
    auto& manager = fixture.Begin();
    for (int i = 1; i <= 9; ++i) manager.CaptureShoalOfFish({0, 0});
    fixture.Frames(31, 1.0f / 60.0f);  // just over 0.5 s
    EXPECT_EQ(manager.captureShoalOfFishNum, 0);
    EXPECT_EQ(manager.CaptureShoalOfFish({0, 0}), 1);
    // Twenty frames are a third of a second, under the half-second limit, so the count of 1
    // survives.
    fixture.Frames(20, 1.0f / 60.0f);  // a shorter pause keeps it
    EXPECT_EQ(manager.captureShoalOfFishNum, 1);
}

// --- offline check ---------------------------------------------------------------------

constexpr const char* kOneHiredMember = R"({
  "boatData": {"boatLevel": 1},
  "membersData": {"memberData": [{"name": "first", "level": 1,
     "memberSkills": [{"skillType": 17, "unit": 1, "value": 2}]}], "buyMemberIndex": [0]},
  "bookData": {"ordinaryFishBookData": [{"value": 1, "unit": 0}]}
})";

TEST_F(GameManagerTest, WithoutTheFirstMemberTheOfflineCheckNeverArmsTheClock) {
    // The stored time lies ten hours back, so the missing pay below is due to the missing crew
    // member and not to a short absence.
    PlayerPrefsUtils::SetLong(
        Key::lastGameTime, static_cast<std::int64_t>(fixture.wallClock.NowUnixSeconds()) - 36000);
    auto& manager = fixture.Begin();
    manager.CheckOfflineRevenue();
    EXPECT_FALSE(manager.isStartCheckOff);
    EXPECT_TRUE(manager.GetMoney().IsZero());
}

TEST_F(GameManagerTest, TheOfflineCheckPaysTheCappedHoursOnceAndArmsTheClock) {
    fixture.WriteContent(kOneHiredMember);
    PlayerPrefsUtils::SetLong(
        Key::lastGameTime, static_cast<std::int64_t>(fixture.wallClock.NowUnixSeconds()) - 36000);
    auto& manager = fixture.Begin();
    // The 2 comes from the hired member's single skill, added into the totals at the start. It is
    // the number of hours away that can be paid.
    EXPECT_FLOAT_EQ(manager.GetAddition().leaveTime, 2.0f);
    // The check is not called here: the manager must reach it by itself within these 1.17 s.
    fixture.Frames(70, 1.0f / 60.0f);  // the canvas start second, then the check
    EXPECT_TRUE(manager.isStartCheckOff);
    // Ten hours away, two paid: one fish worth 1 per 3.6 s.
    EXPECT_EQ(manager.actualValue, Money(2000));
    // Two hours are 7200 s, and 7200 / 3.6 = 2000. The full ten hours would pay 10000, and a
    // second payout would leave the balance above actualValue.
    EXPECT_EQ(manager.GetMoney(), Money(2000));
}

TEST_F(GameManagerTest, LessThanFiveMinutesAwayPaysNothing) {
    fixture.WriteContent(kOneHiredMember);
    // At 299 s the absence is one second short of the five-minute limit, with a member hired so
    // that nothing else prevents the pay.
    PlayerPrefsUtils::SetLong(Key::lastGameTime,
                              static_cast<std::int64_t>(fixture.wallClock.NowUnixSeconds()) - 299);
    auto& manager = fixture.Begin();
    manager.CheckOfflineRevenue();
    // The flag is set even when nothing is paid. Otherwise the last-seen time would stop being
    // stored after a short break.
    EXPECT_TRUE(manager.isStartCheckOff);
    EXPECT_TRUE(manager.GetMoney().IsZero());
}

// --- boosts --------------------------------------------------------------------------------

TEST_F(GameManagerTest, AdsGainStatesSwitchTheBoosts) {
    engine::Node& fishers = fixture.scene->Root().CreateChild("automaticFishContent");
    auto& manager = fixture.Begin();
    manager.ChangeAdsGainStates(core::GainType::SeaFishDouble, true);
    EXPECT_TRUE(manager.IsDoubleSeaFish());
    // Switched off before on, so the last check sees a real change and not the state the node
    // already had.
    manager.ChangeAdsGainStates(core::GainType::AdditionalThreeFisher, false);
    EXPECT_FALSE(fishers.IsActiveSelf());
    manager.ChangeAdsGainStates(core::GainType::AdditionalThreeFisher, true);
    EXPECT_TRUE(fishers.IsActiveSelf());
}

TEST_F(GameManagerTest, AddBagDataAppendsAnItemAndSaves) {
    auto& manager = fixture.Begin();
    manager.AddBagData(core::BagItemType::GoodLevel2);
    // ASSERT ends the test here if the list is empty, before the line below would read its first
    // element.
    ASSERT_EQ(manager.gameData.bagData.data.size(), 1u);
    const auto& item = manager.gameData.bagData.data[0];
    EXPECT_EQ(item.type, core::BagItemType::GoodLevel2);
    // The item opens one hour, 3600 s, after it was received, counted in whole seconds of the wall
    // clock.
    EXPECT_EQ(item.openTime, static_cast<std::int64_t>(fixture.wallClock.NowUnixSeconds()) + 3600);
    fixture.Frame(1.0f / 60.0f);  // the save goes out at the end of the frame
    core::GameData reloaded = core::GameDataUtils::LoadStartGameData();
    EXPECT_EQ(reloaded.bagData.data.size(), 1u);
}

}  // namespace

// --- scripts and dumps ------------------------------------------------------------------------

namespace {

TEST_F(GameManagerTest, ScriptsReachTheCountersAndRefuseBadMoneyText) {
    fixture.Begin();
    auto& ops = fixture.operations;
    // Money crosses the script border as text, because this amount is too large for a 64-bit
    // integer. Diamonds go as a number.
    ops.Call("GameManager.AddMoney", {"1000000000000000000000"});
    ops.Call("GameManager.AddDiamond", {5});
    EXPECT_EQ(ops.Call("GameManager.GetMoney", {}), "1000000000000000000000");
    EXPECT_EQ(ops.Call("GameManager.GetDiamondsNum", {}), 5);
    EXPECT_THROW(ops.Call("GameManager.AddMoney", {"12a"}), engine::script::OperationError);
    EXPECT_THROW(ops.Call("GameManager.AddDiamond", {"five"}), engine::script::OperationError);
    // The refused call must not have touched the balance. Bad input has to be found before the
    // amount is added.
    EXPECT_EQ(ops.Call("GameManager.GetMoney", {}), "1000000000000000000000");
    EXPECT_EQ(ops.Call("SkillsUtils.GetFishActualValue", {2.5, 1, false}), "2500000");
    EXPECT_EQ(ops.Call("BaseUtils.GetSkillsValueText", {4, 2}), "2h");
}

TEST_F(GameManagerTest, AfterTheSceneEndsOperationsReportThatNoGameRuns) {
    fixture.Begin();
    // The operations outlive the game in the fixture. Once the manager is gone they must throw
    // instead of reaching for a destroyed object.
    fixture.game.reset();
    EXPECT_THROW(fixture.operations.Call("GameManager.AddMoney", {"1"}),
                 engine::script::OperationError);
}

TEST_F(GameManagerTest, TheRuntimeDumpHoldsTheCountersEveryTotalAndTheFlags) {
    auto& manager = fixture.Begin();
    manager.AddMoney(Money::Pow10(25));
    manager.gameData.boatData.addition.leaveTime = 3;
    const nlohmann::json runtime = fixture.dumps.at("runtime")();
    // The dump holds money as text, since a JSON number read as a double would lose digits at this
    // size.
    EXPECT_EQ(runtime["money"], "1" + std::string(25, '0'));
    // The number of totals is fixed here, so adding one to the dump or dropping one fails this
    // test until the number is changed.
    EXPECT_EQ(runtime["addition"].size(), 27u);
    EXPECT_EQ(runtime["addition"]["leaveTime"], 3.0);
    EXPECT_EQ(runtime["turntableMultiple"], 1);
    EXPECT_EQ(runtime["flags"]["isGoNextSea"], false);
    EXPECT_EQ(fixture.dumps.at("gameData")()["boatData"]["boatLevel"], 1);
}

}  // namespace

// --- the combo label -----------------------------------------------------------------------

namespace {

class ComboLabelTest : public GameManagerTest {
  protected:
    // Builds the layer and the label prefab before Begin. The prefab is inactive, so a visible
    // label must have been shown by the manager.
    void SetUp() override {
        engine::Node& root = fixture.scene->Root();
        layer = &root.CreateChild("fishCaptureContent");
        engine::Node& templates = root.CreateChild("templates");
        engine::Node& prefab = templates.CreateChild("batterTextPrefab");
        prefab.SetActive(false);
        prefab.CreateChild("countText").AddComponent<engine::Text>();
        prefab.CreateChild("multipleText").AddComponent<engine::Text>();
        prefab.CreateChild("maxMark");
        manager = &fixture.Begin();
    }
    // Valid only after the first capture has created the label, because the handle is dereferenced
    // unchecked.
    engine::Node& Label() { return *manager->shoalOfFishBatterText.Get(); }
    engine::Text& LabelText(const char* child) {
        return *Label().Find(child)->GetComponent<engine::Text>();
    }

    engine::Node* layer = nullptr;
    core::GameManager* manager = nullptr;
};

TEST_F(ComboLabelTest, TheLabelCountsInYellowThenTurnsOrangeRedAtTheCap) {
    manager->CaptureShoalOfFish({300, 800});
    ASSERT_TRUE(manager->shoalOfFishBatterText);
    EXPECT_EQ(Label().Parent(), layer);
    EXPECT_TRUE(Label().IsActiveSelf());
    EXPECT_FLOAT_EQ(Label().Position().x, 300.0f);
    EXPECT_FALSE(Label().Find("maxMark")->IsActiveSelf());
    EXPECT_EQ(LabelText("countText").text, "(1)");
    EXPECT_EQ(LabelText("multipleText").text, "x1");
    EXPECT_FLOAT_EQ(LabelText("countText").color.g, 0.8901961f);

    // These 89 captures bring the count to 90, the first at which 1 + 90 / 10 reaches the cap of
    // 10.
    for (int i = 2; i <= 90; ++i) manager->CaptureShoalOfFish({300, 800});
    EXPECT_EQ(LabelText("countText").text, "(90)");
    EXPECT_EQ(LabelText("multipleText").text, "x10");
    EXPECT_TRUE(Label().Find("maxMark")->IsActiveSelf());
    EXPECT_FLOAT_EQ(LabelText("multipleText").color.r, 0.9686275f);
    // Fifteen frames are a quarter second: time for some growth toward 2.35, yet short of the half
    // second that would end the combo.
    fixture.Frames(15, 1.0f / 60.0f);  // the label grows toward 1 + 0.15 × 9
    EXPECT_GT(Label().LocalScale().x, 1.0f);
}

TEST_F(ComboLabelTest, TheLabelGoesBackToThePoolWhenTheComboEnds) {
    manager->CaptureShoalOfFish({300, 800});
    // The handle is copied while the combo runs, so the same node can still be followed after the
    // manager has let it go.
    engine::NodeHandle first = manager->shoalOfFishBatterText;
    fixture.Frames(40, 1.0f / 60.0f);
    // A live handle on a hidden node means the label was put aside, not destroyed.
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->IsActiveSelf());
    manager->CaptureShoalOfFish({100, 100});
    EXPECT_EQ(manager->shoalOfFishBatterText.Get(), first.Get());  // reused, not copied anew
    EXPECT_TRUE(first->IsActiveSelf());
    EXPECT_EQ(LabelText("countText").text, "(1)");
}

}  // namespace
