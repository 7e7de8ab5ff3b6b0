// The rewarded-ad purposes against the real game's registrations: the ads tests replace
// every grant, so a purpose nobody registers would only show as a warning line at the
// moment a player is not paid.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ads/AdButtons.h"
#include "ads/AdsManager.h"
#include "app/GameApp.h"
#include "app/GameSetup.h"
#include "core/GameManager.h"
#include "tests/support/TestFolder.h"

namespace app {
namespace {

namespace fs = std::filesystem;

class AdGrantTable : public testing::Test {
  protected:
    void SetUp() override {
        folder_ = testsupport::TestFolder(
            "deepreel_ad_grants_" +
            std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        AppOptions options;
        options.headless = true;
        options.wallClock = 1767225600.0;
        options.seed = 7;
        options.guides = false;
        options.adsGainOffers = false;
        options.dataDir = (folder_ / "data").string();
        app_ = std::make_unique<GameApp>(options);
        InstallGame(*app_);
        ASSERT_TRUE(app_->Start());
        // Through the loading screen into the game scene and its session.
        for (int i = 0; i < 20 * 60 && !(core::GameManager::instance && ads::AdsManager::instance);
             ++i) {
            app_->Frame(1.0f / 60.0f);
        }
        ASSERT_NE(core::GameManager::instance, nullptr);
        ASSERT_NE(ads::AdsManager::instance, nullptr);
    }
    void TearDown() override {
        if (app_) app_->Shutdown();
        app_.reset();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    fs::path folder_;
    std::unique_ptr<GameApp> app_;
};

TEST_F(AdGrantTable, EveryPurposeHasAGrantOfTheGame) {
    for (int type = 0; type < ads::kRewardAdTypeCount; ++type) {
        EXPECT_TRUE(ads::AdsManager::instance->HasGrant(static_cast<ads::RewardAdType>(type)))
            << "purpose " << type;
    }
}

TEST_F(AdGrantTable, RecognisesTheRegisteredAdButtonsWithPrefixOrArguments) {
    EXPECT_TRUE(ads::IsRewardedAdOperation("DoubleOfflineRevenueData"));
    EXPECT_TRUE(ads::IsRewardedAdOperation("GameManager.DoubleOfflineRevenueData"));
    EXPECT_TRUE(ads::IsRewardedAdOperation("LookAdsToRotate(false)"));
    EXPECT_TRUE(ads::IsRewardedAdOperation("SkipTaskForPosition(2)"));
    for (const char* name :
         {"DoubleReceiveMoneyBox", "LookAdsGetDiamonds", "LookAdsGetDiamondsMore",
          "LookAdsContinueToChallenge", "LookAdsGain"}) {
        EXPECT_TRUE(ads::IsRewardedAdOperation(name)) << name;
    }
    EXPECT_FALSE(ads::IsRewardedAdOperation("ReceiveTask")) << "interstitial purposes pay at once";
    EXPECT_FALSE(ads::IsRewardedAdOperation("ShowShopPanel"));
    EXPECT_FALSE(ads::IsRewardedAdOperation(""));
}

TEST_F(AdGrantTable, AGrantRunsTheFeaturesRegisteredCallback) {
    // The wheel's grant spins the wheel: no second spin is possible until it stops.
    ASSERT_EQ(app_->Operations().Call("ShopManager.IsCanRotate", {}), true);
    ads::AdsManager::instance->GrantReward(ads::RewardAdType::RotateTurntable);
    EXPECT_EQ(app_->Operations().Call("ShopManager.IsCanRotate", {}), false);
}

}  // namespace
}  // namespace app
