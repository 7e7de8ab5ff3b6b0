// What the features register with the ad service: a registration pays and marks its buttons
// only while its handle lives, a newer scene's registration outlives the older handle, the
// tests' overrides win, and the features' refreshes run in purpose order.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ads/AdButtons.h"
#include "ads/AdsManager.h"

namespace {

using ads::AdRegistration;
using ads::AdsManager;
using ads::AdUse;
using ads::RewardAdType;

class AdRegistrations : public ::testing::Test {
  protected:
    void SetUp() override {
        manager = std::make_unique<AdsManager>();
        ASSERT_EQ(AdsManager::instance, manager.get()) << "the first manager is the instance";
    }
    AdUse Counting(int& count, std::string_view button = {}) {
        return AdUse{[&count] { ++count; }, button, {}};
    }

    std::unique_ptr<AdsManager> manager;
};

TEST_F(AdRegistrations, AGrantAndItsButtonLastAsLongAsTheHandle) {
    int paid = 0;
    {
        AdRegistration shop =
            manager->Register(RewardAdType::RotateTurntable, Counting(paid, "LookAdsToRotate"));
        EXPECT_TRUE(manager->HasGrant(RewardAdType::RotateTurntable));
        EXPECT_TRUE(ads::IsRewardedAdOperation("ShopManager.LookAdsToRotate(false)"));
        manager->GrantReward(RewardAdType::RotateTurntable);
        EXPECT_EQ(paid, 1);
    }
    EXPECT_FALSE(manager->HasGrant(RewardAdType::RotateTurntable));
    EXPECT_FALSE(ads::IsRewardedAdOperation("LookAdsToRotate"));
    manager->GrantReward(RewardAdType::RotateTurntable);  // a warning, nothing paid
    EXPECT_EQ(paid, 1);
}

TEST_F(AdRegistrations, TheNextScenesRegistrationOutlivesTheOldHandle) {
    int oldScene = 0;
    int newScene = 0;
    auto old = std::make_unique<AdRegistration>(
        manager->Register(RewardAdType::AdsGain, Counting(oldScene)));
    // The new scene's managers wake before the old ones are gone.
    AdRegistration current = manager->Register(RewardAdType::AdsGain, Counting(newScene));
    old.reset();
    manager->GrantReward(RewardAdType::AdsGain);
    EXPECT_EQ(oldScene, 0);
    EXPECT_EQ(newScene, 1);

    // A moved handle still ends the registration once, where it ends up.
    AdRegistration moved = std::move(current);
    manager->GrantReward(RewardAdType::AdsGain);
    EXPECT_EQ(newScene, 2);
    moved.Reset();
    EXPECT_FALSE(manager->HasGrant(RewardAdType::AdsGain));
}

TEST_F(AdRegistrations, AnOverrideWinsAndClearingItGivesTheRegisteredGrantBack) {
    int registered = 0;
    int overridden = 0;
    AdRegistration bag = manager->Register(RewardAdType::DoubleMoney, Counting(registered));
    manager->SetGrant(RewardAdType::DoubleMoney, [&overridden] { ++overridden; });
    manager->GrantReward(RewardAdType::DoubleMoney);
    manager->SetGrant(RewardAdType::DoubleMoney, {});
    manager->GrantReward(RewardAdType::DoubleMoney);
    EXPECT_EQ(overridden, 1);
    EXPECT_EQ(registered, 1);
}

TEST_F(AdRegistrations, FeatureRefreshesRunInPurposeOrderWhoeverRegisteredFirst) {
    std::vector<int> order;
    const auto refresh = [&order](RewardAdType type) {
        return AdUse{[] {}, {}, [&order, type] { order.push_back(static_cast<int>(type)); }};
    };
    AdRegistration diamonds = manager->Register(RewardAdType::GetDiamondsBoxDiamond,
                                                refresh(RewardAdType::GetDiamondsBoxDiamond));
    AdRegistration shop =
        manager->Register(RewardAdType::RotateTurntable, refresh(RewardAdType::RotateTurntable));
    AdRegistration money =
        manager->Register(RewardAdType::DoubleMoney, refresh(RewardAdType::DoubleMoney));
    manager->RefreshFeatureButtons();
    // The offline dialog's own refresh (purpose 5) needs a running game and does nothing here.
    EXPECT_EQ(order, (std::vector<int>{0, 2, 3}));
}

TEST_F(AdRegistrations, AHandleOutlivingTheAdServiceEndsQuietly) {
    int paid = 0;
    AdRegistration late = manager->Register(RewardAdType::SkipDailyTask, Counting(paid));
    manager.reset();
    late.Reset();  // the service is gone: nothing to tell, nothing to crash on
    EXPECT_EQ(AdsManager::instance, nullptr);
}

}  // namespace
