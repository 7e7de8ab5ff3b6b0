// The ad flow against desktop networks driven frame by frame: what a watched,
// an abandoned and an unavailable ad each pay, the pause, and the load retry.
#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "ads/desktop/DesktopAdNetwork.h"
#include "core/AppServices.h"
#include "engine/time/Time.h"

namespace {

using ads::AdsManager;
using ads::DesktopAdMode;
using ads::DesktopAdNetwork;
using ads::RewardAdType;

// Holds one manager over two desktop networks and records what it pays. The tests move time by
// hand through Run, so loads, countdowns and retries happen at exact frames without real waiting.
class AdsFlow : public ::testing::Test {
  protected:
    void SetUp() override {
        core::Services().clock = &clock;
        Make(DesktopAdMode::Always);
    }
    // The manager goes first, while the clock is still registered in the shared services. Clearing
    // the pointer afterwards keeps later tests from reaching a clock that died with this fixture.
    void TearDown() override {
        manager.reset();
        core::Services().clock = nullptr;
    }

    // Can be called again inside a test to switch mode. It replaces the manager and both networks
    // but leaves grants and the counters as they were, so a test that reuses them has to clear
    // them itself.
    void Make(DesktopAdMode mode) {
        manager.reset();
        auto first = std::make_unique<DesktopAdNetwork>(mode, nullptr);
        auto second = std::make_unique<DesktopAdNetwork>(mode, nullptr);
        // The raw pointers must be taken before the moves below, which leave first and second
        // empty. The manager owns the networks from then on, so both pointers are good just until
        // the next Make or TearDown.
        adMob = first.get();
        pangle = second.get();
        manager =
            std::make_unique<AdsManager>(std::move(first), std::move(second), ads::TestAdUnits());
        manager->SetGameSceneCheck([] { return true; });
        manager->SetRefreshButtons([this] { ++refreshes; });
        manager->SetVipReward([this] { ++vipRewards; });
        manager->adMob->SetConnectionCheck([this] { return connected; });
        for (int type = 0; type < ads::kRewardAdTypeCount; ++type) {
            // type is captured by value so that each grant records its own number; a reference
            // would point at a loop variable that is gone by the time an ad pays.
            manager->SetGrant(static_cast<RewardAdType>(type),
                              [this, type] { grants.push_back(type); });
        }
    }

    // Frames of 0.1 s real time; the game clock follows the time scale.
    void Run(float seconds) {
        // The small slack absorbs float error in the summed steps, which could otherwise add a
        // frame. Run(0.6f) gives six frames.
        for (float t = 0; t < seconds - 1e-4f; t += 0.1f) manager->Update(clock.Advance(0.1f));
    }

    engine::Clock clock;
    std::unique_ptr<AdsManager> manager;
    DesktopAdNetwork* adMob = nullptr;
    DesktopAdNetwork* pangle = nullptr;
    std::vector<int> grants;
    int refreshes = 0;
    int vipRewards = 0;
    bool connected = true;
};

TEST_F(AdsFlow, RewardedAdWatchedToItsEndPaysOnceThenGivesVipExperience) {
    manager->Start();
    // A load takes 0.5 s in this mode, so 0.6 s leaves one frame to spare. The other tests use the
    // same wait.
    Run(0.6f);
    ASSERT_TRUE(manager->IsLoaded());
    manager->ShowRewardedAd(RewardAdType::DoubleMoney);
    EXPECT_FALSE(manager->IsLoaded()) << "an ad that opens is used up";
    Run(DesktopAdNetwork::kRewardedSeconds + 0.2f);
    EXPECT_TRUE(grants.empty()) << "nothing is paid before the close";
    // Close is what triggers the payout; playing to the end only earns the right to it.
    ASSERT_TRUE(adMob->Close());
    // The recorded numbers are RewardAdType values, and DoubleMoney is 2.
    EXPECT_EQ(grants, std::vector<int>{2});
    EXPECT_EQ(vipRewards, 1);
    EXPECT_FALSE(manager->isFinish);
    EXPECT_FALSE(manager->IsLoaded()) << "the next ad still has to load";
    // Closing the ad has already requested the next one, so another 0.6 s is enough without a
    // second Start.
    Run(0.6f);
    EXPECT_TRUE(manager->IsLoaded());
}

// A rewarded ad may be closed at any point in this test's run, here one second before its end. The
// close succeeds and the game clock resumes, but the reward is lost.
TEST_F(AdsFlow, RewardedAdClosedEarlyPaysNothingAndAddsNoExperience) {
    manager->Start();
    Run(0.6f);
    manager->ShowRewardedAd(RewardAdType::DoubleOfflineRevenue);
    Run(DesktopAdNetwork::kRewardedSeconds - 1.0f);
    ASSERT_TRUE(adMob->Close());
    EXPECT_TRUE(grants.empty());
    EXPECT_EQ(vipRewards, 0);
    EXPECT_EQ(clock.TimeScale(), 1.0f);
}

TEST_F(AdsFlow, GameClockStandsStillWhileARewardedAdShows) {
    manager->Start();
    Run(0.6f);
    manager->ShowRewardedAd(RewardAdType::AdsGain);
    EXPECT_EQ(clock.TimeScale(), 0.0f);
    const double before = clock.Frame().gameSeconds;
    // Run still advances real time, so the ad keeps playing while game time stands still.
    Run(2.0f);
    EXPECT_DOUBLE_EQ(clock.Frame().gameSeconds, before);
    adMob->Close();
    EXPECT_EQ(clock.TimeScale(), 1.0f);
    Run(1.0f);
    // The comparison has a tolerance because the second is built from ten float steps of 0.1.
    EXPECT_NEAR(clock.Frame().gameSeconds - before, 1.0, 1e-3);
}

TEST_F(AdsFlow, NoRewardedAdLoadedMeansNoRequestAndNoPause) {
    Make(DesktopAdMode::Never);
    manager->Start();
    Run(1.0f);
    EXPECT_FALSE(manager->IsLoaded());
    EXPECT_GT(refreshes, 0) << "the buttons learn that nothing is loaded";
    // The pause must not be set when nothing can open, since no close would follow to lift it.
    manager->ShowRewardedAd(RewardAdType::RotateTurntable);
    EXPECT_EQ(clock.TimeScale(), 1.0f);
    EXPECT_FALSE(adMob->IsShowing());
}

TEST_F(AdsFlow, InterstitialPurposesPayAtOnceWithoutAnAdAndOnCloseWithOne) {
    Make(DesktopAdMode::Never);
    manager->Start();
    Run(1.0f);
    manager->ShowInterstitialOrGrant(RewardAdType::ReceiveTask);
    // The grant runs inside the call itself, with no further frame needed. ReceiveTask is 1.
    EXPECT_EQ(grants, std::vector<int>{1});

    grants.clear();
    Make(DesktopAdMode::Always);
    manager->Start();
    Run(0.6f);
    manager->ShowInterstitialOrGrant(RewardAdType::SkipStory);
    EXPECT_TRUE(grants.empty());
    EXPECT_EQ(clock.TimeScale(), 1.0f) << "an interstitial does not pause the game";
    // A refused close leaves the ad open and pays nothing, so the same ad can be closed and paid
    // further down.
    EXPECT_FALSE(adMob->Close()) << "closable only after a second";
    Run(DesktopAdNetwork::kInterstitialLockSeconds);
    ASSERT_TRUE(adMob->Close());
    EXPECT_EQ(grants, std::vector<int>{6});
    EXPECT_EQ(vipRewards, 0) << "interstitials give no VIP experience";
}

// Two runs share the test. The first shows that a failure without a connection starts no wait at
// all; the second shows that the wait counts game time, not real time.
TEST_F(AdsFlow, FailedLoadIsRetriedAfterFiveGameSecondsOnlyWithAConnection) {
    Make(DesktopAdMode::Flaky);  // the first load fails, the second fills
    connected = false;
    manager->Start();
    Run(0.6f);
    EXPECT_FALSE(manager->IsLoaded());
    EXPECT_FALSE(manager->adMob->IsRetryWaiting());
    Run(10.0f);
    EXPECT_FALSE(manager->IsLoaded()) << "no connection, no retry";

    // A new network is needed because Flaky depends on how many loads a network has had: a fresh
    // one fails its first load again.
    Make(DesktopAdMode::Flaky);
    connected = true;
    manager->Start();
    Run(0.6f);
    ASSERT_TRUE(manager->adMob->IsRetryWaiting());
    clock.SetTimeScale(0.0f);  // the wait runs on the game clock
    Run(10.0f);
    EXPECT_FALSE(manager->IsLoaded());
    clock.SetTimeScale(1.0f);
    // Four seconds is still short of the five-second wait. The 1.6 s that follow bring it to 5.6
    // s, just past the 5.5 s needed for wait and load.
    Run(4.0f);
    EXPECT_FALSE(manager->IsLoaded());
    Run(1.6f);  // 5 s of game time, then the 0.5 s load
    EXPECT_TRUE(manager->IsLoaded());
}

TEST_F(AdsFlow, SecondNetworkPaysOnlyForAVideoPlayedToItsEnd) {
    manager->useAdType = ads::ADType::Pangle;
    // Only the second network is initialised here, in place of Start, so the ad comes from pangle
    // and adMob plays no part.
    manager->pangolin->Init();
    Run(0.6f);
    ASSERT_TRUE(manager->IsLoaded());
    manager->ShowRewardedAd(RewardAdType::DoubleSignIn);
    Run(1.0f);
    ASSERT_TRUE(pangle->Close());
    EXPECT_TRUE(grants.empty()) << "a close alone earns nothing";
    EXPECT_EQ(vipRewards, 0);

    Run(0.6f);  // the next video loads after the close
    ASSERT_TRUE(manager->pangolin->IsRewardedLoaded());
    // The same purpose is shown again, so the one difference from the first attempt is that the
    // video runs to its end. DoubleSignIn is 10.
    manager->ShowRewardedAd(RewardAdType::DoubleSignIn);
    Run(DesktopAdNetwork::kRewardedSeconds + 0.2f);
    ASSERT_TRUE(pangle->Close());
    EXPECT_EQ(grants, std::vector<int>{10});
    EXPECT_EQ(vipRewards, 1);
}

// One row per mode: how long a load takes, and whether the first and the second load on a fresh
// network fill.
struct LoadCase {
    DesktopAdMode mode;
    float loadSeconds;
    bool firstFills;
    bool secondFills;
};

class DesktopLoads : public ::testing::TestWithParam<LoadCase> {};

TEST_P(DesktopLoads, LoadTimeAndFillFollowTheMode) {
    const LoadCase c = GetParam();
    DesktopAdNetwork network(c.mode, nullptr);
    engine::Clock clock;
    int loaded = 0;
    int failed = 0;
    auto load = [&] {
        ads::RewardedAdEvents events;
        events.loaded = [&] { ++loaded; };
        events.failedToLoad = [&] { ++failed; };
        network.LoadRewarded("unit", events);
    };
    auto run = [&](float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.1f) network.Step(clock.Advance(0.1f));
    };
    load();
    // Stops 0.2 s before the load is due, then the next 0.3 s carries it 0.1 s past. For Slow that
    // is 7.8 s with no event and an answer by 8.1 s.
    run(c.loadSeconds - 0.2f);
    EXPECT_EQ(loaded + failed, 0) << "still loading";
    run(0.3f);
    EXPECT_EQ(loaded, c.firstFills ? 1 : 0);
    EXPECT_EQ(network.IsRewardedLoaded(), c.firstFills);
    // The second load tells Flaky from the others, since its first fails and its second fills.
    load();
    run(c.loadSeconds + 0.1f);
    EXPECT_EQ(loaded, (c.firstFills ? 1 : 0) + (c.secondFills ? 1 : 0));
    // Two loads give exactly two answers in all, so no load reports both outcomes, reports twice
    // or stays silent.
    EXPECT_EQ(loaded + failed, 2);
}

INSTANTIATE_TEST_SUITE_P(Modes, DesktopLoads,
                         ::testing::Values(LoadCase{DesktopAdMode::Always, 0.5f, true, true},
                                           LoadCase{DesktopAdMode::Never, 0.5f, false, false},
                                           LoadCase{DesktopAdMode::Flaky, 0.5f, false, true},
                                           LoadCase{DesktopAdMode::Slow, 8.0f, true, true}));

}  // namespace
