// Fishing rules on the real game, headless: spawning, catching, anglers, the
// combo and bosses, driven frame by frame or through the managers directly.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "app/GameApp.h"
#include "app/GameSetup.h"
#include "core/AppServices.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/base/FishPath.h"
#include "core/prefs/Key.h"
#include "core/prefs/PlayerPrefsUtils.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "fishing/Angler.h"
#include "fishing/BossFish.h"
#include "fishing/Fish.h"
#include "fishing/FishCreaterManager.h"
#include "progression/SkillsUtils.h"
#include "tests/support/TestFolder.h"

namespace fishing {
namespace {

namespace fs = std::filesystem;
// Frame counts in these tests are seconds times 60, so this step and those sixties must change
// together.
constexpr float kFrame = 1.0f / 60.0f;

// Each test starts a fresh headless game in a folder of its own, runs it until the fishing scene
// is ready, and then either steps whole frames or calls one manager method with a chosen time.
// Calling a manager directly lets no frame pass, so nothing else in the game can alter money or
// timers between two readings.
class FishingGameTest : public testing::Test {
  protected:
    void SetUp() override {
        // The running test's name is part of the folder name, which keeps the saves of different
        // tests apart. Clearing it first drops whatever an aborted run left behind.
        folder_ = testsupport::TestFolder(
            "deepreel_fishing_" +
            std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        app::AppOptions options;
        options.headless = true;
        options.dataDir = (folder_ / "data").string();
        options.wallClock = 1767225600.0;
        options.seed = 7;
        options.guides = false;  // the opening story would stop the clock and cover the sea
        // Made before the first ASSERT on purpose: TearDown runs even when SetUp fails, and it
        // uses app_ without a null check.
        app_ = std::make_unique<app::GameApp>(options);
        app::InstallGame(*app_);
        ASSERT_TRUE(app_->Start());
        // The loop ends either when the scene is ready or after 2000 frames, so readiness has to
        // be asserted again below.
        for (int i = 0; i < 2000 && !Ready(); ++i) app_->Frame(kFrame);
        ASSERT_TRUE(Ready()) << "the game scene did not start";
        Frames(30);
    }
    void TearDown() override {
        // The app is shut down and released before its data folder is deleted. The error_code
        // overload keeps a failed deletion from throwing out of TearDown.
        app_->Shutdown();
        app_.reset();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    // The null check must come first, as frames run before the manager exists. Waiting for the
    // prefabs as well means fish can be taken as soon as SetUp ends.
    static bool Ready() {
        return core::GameManager::instance != nullptr && !core::GameManager::instance->GameObject()
                                                              .Get<fishing::FishCreaterManager>()
                                                              .fishPrefabs.empty();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) app_->Frame(kFrame);
    }
    core::GameManager& Manager() { return *core::GameManager::instance; }
    FishCreaterManager& Creater() {
        return Manager().GameObject().Get<fishing::FishCreaterManager>();
    }
    engine::Collider& Trail() {
        return *Creater().touchSurface->Find("collisionCheck")->GetComponent<engine::Collider>();
    }
    // A swimming fish of sea point 1 in the middle of the sea.
    Fish& NewFish() {
        // Index 0 here goes with book entry 0 in FishValue; the tests comparing pay with that
        // value rely on the two matching.
        Fish* fish = Creater().TakeFish(0, {540.0f, 800.0f});
        fish->InitFishNormal();
        return *fish;
    }
    // Calls the fish's handler directly, so a touch needs neither a pointer stroke nor a frame.
    void Touch(Fish& fish) { fish.OnTouched(); }
    core::Money FishValue() {
        const auto& entry = Manager().gameData.bookData.ordinaryFishBookData[0];
        return progression::SkillsUtils::GetFishActualValue(entry.value, entry.unit, false);
    }

    fs::path folder_;
    std::unique_ptr<app::GameApp> app_;
};

// The path leaves out its start: point k lies (k + 1)/20 of the way, so path[0] is (0 + 200/20,
// 100 + 200/20) = (10, 110) and path[9] is at half way. The last point is compared exactly, not
// within a tolerance.
TEST(FishPathTest, IsTheStraightSegmentInTwentyStepsEndingAtTheEnd) {
    const engine::Vec2 start{0.0f, 100.0f};
    const engine::Vec2 end{200.0f, 300.0f};
    const auto path = core::CreateFishPath(start, end, 15.0f);
    ASSERT_EQ(path.size(), 20u);
    EXPECT_NEAR(path[0].x, 10.0f, 1e-4f);
    EXPECT_NEAR(path[0].y, 110.0f, 1e-4f);
    EXPECT_NEAR(path[9].x, 100.0f, 1e-3f);
    EXPECT_EQ(path.back().x, end.x);
    EXPECT_EQ(path.back().y, end.y);
    // At t = 0.5 the weights are 1/4, 1/2 and 1/4: x = 0 + 5 + 5 = 10 and y = 0 + 10 + 0 = 10.
    const engine::Vec2 mid = core::GetBezierPoint(0.5f, {0, 0}, {10, 20}, {20, 0});
    EXPECT_FLOAT_EQ(mid.x, 10.0f);
    EXPECT_FLOAT_EQ(mid.y, 10.0f);
}

TEST_F(FishingGameTest, TemplateChoiceFollowsTheSeaPoint) {
    core::PlayerPrefsUtils::SetInt(core::Key::nowPoint, 1);
    for (int i = 0; i < 200; ++i) ASSERT_EQ(Creater().ChooseFishTemplate(), 0);
    core::PlayerPrefsUtils::SetInt(core::Key::nowPoint, 3);
    int previous = 0;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) {
        const int index = Creater().ChooseFishTemplate();
        ASSERT_TRUE(index == 1 || index == 2) << index;
        previous += index == 1 ? 1 : 0;
    }
    // For an even choice the share over 4000 draws has a standard deviation of about 0.008, so
    // 0.04 allows some five of them.
    EXPECT_NEAR(static_cast<double>(previous) / draws, 0.5, 0.04);
}

TEST_F(FishingGameTest, SingleFishIntervalHalvesWithDoubleSeaFishAndNeverCatchesUp) {
    FishCreaterManager& creater = Creater();
    const float interval = progression::SkillsUtils::GetFishPerSecondTime();
    Manager().isDoubleSeaFish = true;
    EXPECT_FLOAT_EQ(progression::SkillsUtils::GetFishPerSecondTime(), interval / 2.0f);
    Manager().isDoubleSeaFish = false;

    creater.fishTimer = 0;
    const int before = creater.ActiveFishCount();
    // Five intervals in one call release a single fish and leave the timer at zero. The surplus
    // four are dropped, so the half interval that follows is not enough for another.
    creater.CreateFishTiming(interval * 5.0f);  // one long frame
    EXPECT_EQ(creater.ActiveFishCount(), before + 1);
    EXPECT_EQ(creater.fishTimer, 0.0f);
    creater.CreateFishTiming(interval * 0.5f);
    EXPECT_EQ(creater.ActiveFishCount(), before + 1);
}

TEST_F(FishingGameTest, AShoalNeverEndsInTheAreaItStartsFrom) {
    FishCreaterManager& creater = Creater();
    ASSERT_GE(creater.createFishChecks.size(), 2u);
    auto nearestArea = [&](engine::Vec2 worldPoint) {
        std::size_t best = 0;
        float bestDistance = 1e30f;
        for (std::size_t i = 0; i < creater.createFishChecks.size(); ++i) {
            const engine::Node& area = *creater.createFishChecks[i];
            const engine::Vec2 d = area.Position() - worldPoint;
            const float distance = d.x * d.x + d.y * d.y;
            if (distance < bestDistance) bestDistance = distance, best = i;
        }
        return best;
    };
    std::set<std::pair<std::size_t, std::size_t>> seen;
    engine::Node& layer = *creater.fishContent;
    for (int shoal = 0; shoal < 40; ++shoal) {
        // Cleared each round so that the assertion after the call proves this release and not an
        // earlier one.
        creater.isCreateShoalOfFish = false;
        creater.CreateShoalOfFish();
        ASSERT_TRUE(creater.isCreateShoalOfFish);
        // The release put its first fish at the start point already.
        Fish* first = nullptr;
        for (const auto& child : layer.Children()) {
            auto* fish = child->GetComponent<Fish>();
            // No frame runs between rounds, so fish of earlier shoals may still be in the layer;
            // the search therefore goes on to the last match instead of stopping at the first.
            if (fish && fish->isShoalOfFish && child->IsActiveSelf()) first = fish;
        }
        ASSERT_NE(first, nullptr);
        const std::size_t from = nearestArea(first->GetNode().Position());
        // endPos is in the layer's own coordinates and must be turned into world ones before it is
        // compared with the areas.
        const std::size_t to = nearestArea(layer.LocalToWorld(first->endPos));
        EXPECT_NE(from, to);
        seen.insert({from, to});
    }
    // Routes are ordered pairs, so two areas could give two at most; reaching three takes a third
    // area.
    EXPECT_GE(seen.size(), 3u);
}

TEST_F(FishingGameTest, AShoalFishFollowsItsPathAndGoesBackToThePool) {
    FishCreaterManager& creater = Creater();
    creater.CreateShoalOfFish();
    Fish* first = nullptr;
    for (const auto& child : creater.fishContent->Children()) {
        auto* fish = child->GetComponent<Fish>();
        if (fish && fish->isShoalOfFish && child->IsActiveSelf()) first = fish;
    }
    ASSERT_NE(first, nullptr);
    // The ten extra frames cover the truncated cast and the step in which the fish is handed back.
    Frames(static_cast<int>(kShoalPathSeconds * 60) + 10);
    EXPECT_FALSE(first->GetNode().IsActiveSelf());
}

TEST_F(FishingGameTest, TouchingAFishTwicePaysAndCountsOnce) {
    Fish& fish = NewFish();
    const core::Money before = Manager().Money();
    const int caught = Manager().GetNumberOfFishing();
    // The first touch marks the fish dead; the second must then change neither the money nor the
    // catch count.
    Touch(fish);
    Touch(fish);
    EXPECT_TRUE(fish.isDeath);
    EXPECT_EQ(Manager().Money() - before, FishValue());
    EXPECT_EQ(Manager().GetNumberOfFishing(), caught + 1);
    EXPECT_TRUE(Manager().gameData.bookData.ordinaryFishBookData[0].isGet);
}

TEST_F(FishingGameTest, NinthAndTenthShoalFishPayOnceAndTwiceAndAPauseRestarts) {
    auto shoalFish = [&]() -> Fish& {
        Fish& fish = NewFish();
        fish.isShoalOfFish = true;
        return fish;
    };
    const core::Money value = FishValue();
    auto payOf = [&](Fish& fish) {
        const core::Money before = Manager().Money();
        Touch(fish);
        return Manager().Money() - before;
    };
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(payOf(shoalFish()), value) << i;
    EXPECT_EQ(payOf(shoalFish()), value);                   // 9th
    EXPECT_EQ(payOf(shoalFish()), value * core::Money(2));  // 10th
    // A gap of 0.51 s is enough to end the streak. The next fish counts as the first again and
    // pays the single value.
    Manager().BatterCountDown(0.51f);
    EXPECT_EQ(Manager().captureShoalOfFishNum, 0);
    EXPECT_EQ(payOf(shoalFish()), value);
    EXPECT_EQ(Manager().captureShoalOfFishNum, 1);
}

TEST(AnglerRangeTest, WorthFollowsIdleFishingMax) {
    for (int i = 0; i < 200; ++i) ASSERT_EQ(Angler::DrawRange(0.0f), 1);
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) seen.insert(Angler::DrawRange(2.7f));
    // Comparing whole sets checks both ways: no draw falls outside 1 to 3, and each of the three
    // turns up.
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

TEST_F(FishingGameTest, AFailedAnglerTryWaitsAFullInterval) {
    engine::Node& figure = *Creater().automaticFishContent->Child(0);
    Angler& angler = *figure.GetComponent<Angler>();
    // A chance below zero: every try fails.
    Manager().gameData.boatData.addition.fishingProbability = -2.0f;
    const float interval = angler.fishingTime;
    const int caught = Manager().GetNumberOfFishing();
    angler.timer = 0;
    angler.Step(interval);
    EXPECT_EQ(angler.timer, 0.0f);
    EXPECT_EQ(angler.fishingTime, interval);
    // After the failed try the timer starts from zero, so 0.99 of an interval brings no new try.
    // The later 0.02 makes 1.01 intervals, and that try succeeds.
    angler.Step(interval * 0.99f);
    EXPECT_GT(angler.timer, 0.0f);

    Manager().gameData.boatData.addition.fishingProbability = 2.0f;  // every try succeeds
    angler.Step(interval * 0.02f);
    EXPECT_EQ(Manager().GetNumberOfFishing(), caught + 1);
    EXPECT_EQ(angler.timer, 0.0f);
}

TEST_F(FishingGameTest, BossComesAfterFiveMinutesAndIsFoughtDownByDragging) {
    FishCreaterManager& creater = Creater();
    // The flag stays set once a boss has come and would hold back another, so it is cleared first.
    // Then 299 s bring nothing and one more second makes the 300.
    Manager().isCreateBoss = false;
    Manager().gameData.bookData.fishExperience = 0;
    creater.bossTimer = 0;
    creater.CreateBossCheck(299.0f);
    EXPECT_EQ(creater.ActiveBoss(), nullptr);
    creater.CreateBossCheck(1.0f);
    BossFish* boss = creater.ActiveBoss();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->bossHp, core::GetBossHp());
    boss->SetHp(core::Money(30));  // a few hits of 8..11
    Frames(60 * 8);                // into view from the edge of the sea
    // No fish in the way: the strokes should hit the boss only.
    creater.fishTimer = -1e6f;
    // So far below zero, neither timer can come due during the test. A stray catch would also
    // upset the exact money difference checked below.
    creater.shoalOfFishTimer = -1e6f;
    Manager().ClearAllFish();

    const core::Money before = Manager().Money();
    const auto& entry = Manager().gameData.bookData.bossFishBookData[0];
    const core::Money value =
        progression::SkillsUtils::GetFishActualValue(entry.value, entry.unit, true);
    // At 8 to 11 a hit, 30 points take three hits at best (33) and four at worst (32), so eight
    // strokes leave some to spare. The position is read anew for each stroke because the boss
    // keeps moving.
    for (int stroke = 0; stroke < 8; ++stroke) {
        Frames(1);
        const engine::Vec2 at = boss->GetNode().Position();
        app_->Pointer(app::PointerPhase::Down, at);
        Frames(1);
        app_->Pointer(app::PointerPhase::Up, at);
        Frames(1);
    }
    EXPECT_TRUE(boss->isDeath);
    EXPECT_EQ(Manager().Money() - before, value);
    EXPECT_TRUE(Manager().gameData.bookData.bossFishBookData[0].isGet);
    EXPECT_FLOAT_EQ(app_->GetClock().TimeScale(), 0.2f);
    // Ten seconds of frames let the slowed ending play out: the boss goes, the clock returns to
    // full speed, and the value is not paid a second time.
    Frames(60 * 10);
    EXPECT_EQ(creater.ActiveBoss(), nullptr);
    EXPECT_FLOAT_EQ(app_->GetClock().TimeScale(), 1.0f);
    EXPECT_EQ(Manager().Money() - before, value);
}

TEST_F(FishingGameTest, ABossThatLeavesPaysNothing) {
    FishCreaterManager& creater = Creater();
    Manager().isCreateBoss = false;
    creater.CreateBoss();
    ASSERT_NE(creater.ActiveBoss(), nullptr);
    const core::Money before = Manager().Money();
    // The whole crossing plus half a second, with no stroke on the boss.
    Frames(static_cast<int>(kBossCrossSeconds * 60) + 30);
    EXPECT_EQ(creater.ActiveBoss(), nullptr);
    EXPECT_EQ(Manager().Money(), before);
    EXPECT_TRUE(Manager().isCreateBoss);  // one boss per sea point
}

TEST_F(FishingGameTest, ClearingABossInFlightGivesTheClockBack) {
    FishCreaterManager& creater = Creater();
    Manager().isCreateBoss = false;
    creater.CreateBoss();
    BossFish* boss = creater.ActiveBoss();
    ASSERT_NE(boss, nullptr);
    // A single blow of 2^30 kills the boss at once, which slows the clock to 0.2.
    boss->ReductionOfBlood(boss->nowHp.ToDouble() > 0 ? 1 << 30 : 1);
    ASSERT_FLOAT_EQ(app_->GetClock().TimeScale(), 0.2f);
    // Destroying the node cuts the ending short, so the clock has to recover without it.
    boss->GetNode().Destroy();
    Frames(2);
    EXPECT_FLOAT_EQ(app_->GetClock().TimeScale(), 1.0f);
}

TEST_F(FishingGameTest, TheBossHealthBarSitsLevelAboveTheBossWhateverItsHeading) {
    FishCreaterManager& creater = Creater();
    Manager().isCreateBoss = false;
    creater.CreateBoss();
    BossFish* boss = creater.ActiveBoss();
    ASSERT_NE(boss, nullptr);
    engine::Node* bar = boss->GetNode().Find("hpBar");
    ASSERT_NE(bar, nullptr);
    // The bar is a child of the boss and would turn with it: at heading 90 an offset of (0, h)
    // would become (-h, 0), and at 180 it would hang below. The frame after each turn gives the
    // bar its chance to be set level again.
    for (const float heading : {0.0f, 37.0f, 90.0f, 180.0f, -120.0f}) {
        boss->GetNode().SetLocalRotation(heading);
        Frames(1);
        const engine::Vec2 offset = bar->Position() - boss->GetNode().Position();
        EXPECT_NEAR(offset.x, 0.0f, 1.0f) << "heading " << heading;
        EXPECT_GT(offset.y, 0.0f) << "heading " << heading;
    }
}

}  // namespace
}  // namespace fishing
