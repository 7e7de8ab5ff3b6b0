// Bag items held past the moment (a running boost, the boost offer's buttons, the wheel
// multiplier) keep to their own record while other items leave the bag around them.
#include <gtest/gtest.h>

#include "core/base/BaseUtils.h"
#include "core/prefs/Config.h"
#include "core/save/GameDataUtils.h"
#include "engine/scene/Button.h"
#include "rewards/ShopManager.h"
#include "tests/rewards/BagFixture.h"
#include "ui/GuideManager.h"
#include "ui/UiManager.h"

namespace bag_test {
namespace {

using core::BagItemType;

// Changes the bag's list while something still refers to one of its items, then checks that the
// right record is affected. Positions shift whenever an earlier item leaves, so a position
// remembered from before would point at a neighbour or past the end. The helpers therefore search
// by type each time, and the tests compare the whole list of types as well as counts. The effects
// are read separately, from the game manager for boosts and from the shop manager for the wheel,
// because they have to end together with their item.
class BagIdentityTest : public BagFixture {
  protected:
    void SetUp() override {
        BagFixture::SetUp();
        // A player past the opening story, which would stop the game clock.
        ui::GuideManager::StoreFirstTimeFlagsSeen();
        StartGame();
        Advance(0.1f);
    }

    std::vector<BagItemType> Types() {
        std::vector<BagItemType> types;
        for (const auto& item : Items()) types.push_back(item.type);
        return types;
    }
    int CountOf(BagItemType type) {
        int count = 0;
        for (const auto& item : Items()) count += item.type == type;
        return count;
    }
    // Searches afresh on each call, so the result holds just until the list changes next. It is -1
    // when no item of the type is there.
    int PositionOfFirst(BagItemType type) {
        for (std::size_t i = 0; i < Items().size(); ++i) {
            if (Items()[i].type == type) return static_cast<int>(i);
        }
        return -1;
    }
    // The wheel's multiplier is the fourth argument; the fixture's Add would fix it at 2.
    void AddWheel(int multiple) {
        Bag().AddBagData(BagItemType::IncomeDouble, core::FishBookType::Ordinary, 0, multiple, 0,
                         false, core::GainType::SeaFishDouble);
    }
    // Waits out the pause before an offer; the offer comes at the end of the bag.
    int WaitForOffer() {
        wallClock_.Advance(static_cast<double>(core::Config::adsGainBetweenTime));
        Advance(1.1f);
        return PositionOfFirst(BagItemType::AdsGain);
    }
    // Accepts the offer at `position` as a watched ad's grant does and closes its dialog.
    void RunBoost(int position) {
        Bag().ClickRightItemClickListener(position);
        // Granting through the callback skips the ad, so no ad time is taken from the boost's 600
        // seconds. The half second afterwards lets the dialog finish closing before the next tap.
        Bag().LookAdsGainCallback();
        Bag().HideAdsGainPanel(false);
        Advance(0.5f);
    }
    bool BoostEffectOn() {
        engine::Node* fishers = Manager().automaticFishContent.Get();
        // Either effect counts, because the offer's kind is left as it was drawn.
        return Manager().IsDoubleSeaFish() || (fishers && fishers->IsActiveSelf());
    }
    int Multiple() { return game_->Get<rewards::ShopManager>().TurntableMultiple(); }
    engine::Button* RefuseButton() {
        engine::Node* refuse =
            game_->Get<ui::UiManager>().Find("adsGainPanel")->Find("content/body/refuse");
        return refuse ? refuse->GetComponent<engine::Button>() : nullptr;
    }
};

TEST_F(BagIdentityTest, ABoostEndingAfterAnItemAboveLeftTakesExactlyItsOwnItem) {
    // 0 task, 1 money box, 2 equipment box, 3 wheel x4, 4 the boost.
    Add(BagItemType::Money);
    Add(BagItemType::GoodLevel1);
    AddWheel(4);
    const int boost = WaitForOffer();
    ASSERT_EQ(boost, 4);
    RunBoost(boost);
    ASSERT_TRUE(BoostEffectOn());
    ASSERT_EQ(Multiple(), 4);

    // Paying the money box at position 1 moves the boost from 4 to 3. From here on a remembered 4
    // lies past the end of the list.
    Bag().ClickRightItemClickListener(1);
    Bag().ReceiveMoneyBox();
    Advance(0.5f);
    ASSERT_EQ(CountOf(BagItemType::Money), 0);

    wallClock_.Advance(600.0);
    Advance(1.1f);
    // Comparing the types in order shows that the boost alone left: a removal one place too early
    // would have taken the wheel item at 2 instead.
    EXPECT_EQ(Types(), (std::vector<BagItemType>{BagItemType::Task, BagItemType::GoodLevel1,
                                                 BagItemType::IncomeDouble}));
    EXPECT_FALSE(BoostEffectOn());
    EXPECT_FALSE(Bag().IsHaveAdsGain());
    EXPECT_EQ(Multiple(), 4) << "the wheel item is still there";
    EXPECT_EQ(Bag().ItemCount(), static_cast<int>(Items().size()));

    // The next offer comes after the pause, and it is the only boost item.
    WaitForOffer();
    EXPECT_EQ(CountOf(BagItemType::AdsGain), 1);
    // Tells a new offer from the old boost: a record left over from the finished boost would still
    // have this flag set.
    EXPECT_FALSE(Items().back().gainTakeEffect);
}

TEST_F(BagIdentityTest, ARunningBoostIsTheOnlyBoostWhileItemsAboveLeave) {
    Add(BagItemType::Money);
    Add(BagItemType::Money);
    const int boost = WaitForOffer();
    ASSERT_EQ(boost, 3);
    RunBoost(boost);
    // Position 1 twice is intended. Once the first money box is gone, the second one moves from 2
    // to 1, and the boost ends up moving from 3 to 1.
    for (int position : {1, 1}) {
        Bag().ClickRightItemClickListener(position);
        Bag().ReceiveMoneyBox();
        Advance(0.5f);
    }
    // Half the boost's time, then more than an offer's pause: still the one running boost.
    wallClock_.Advance(310.0);
    Advance(1.1f);
    ASSERT_EQ(CountOf(BagItemType::AdsGain), 1);
    // A schedule that looked for the boost at its old position 3 would find nothing there and
    // could add a second one.
    EXPECT_TRUE(Items()[1].gainTakeEffect);
    EXPECT_TRUE(BoostEffectOn());
    // The two jumps and the frames between them add up to more than 600 seconds since the grant,
    // so this check finds the boost over.
    wallClock_.Advance(300.0);
    Advance(1.1f);
    EXPECT_EQ(Types(), std::vector<BagItemType>{BagItemType::Task});
    EXPECT_FALSE(BoostEffectOn());
}

TEST_F(BagIdentityTest, TheRefuseButtonRefusesItsOfferAfterAnItemAboveLeft) {
    AddWheel(2);
    const int offer = WaitForOffer();
    ASSERT_EQ(offer, 2);
    Bag().ClickRightItemClickListener(offer);
    ASSERT_TRUE(game_->Get<ui::UiManager>().IsShowAdsGainPanel());
    // The wheel item above expires while the offer's dialog is open.
    wallClock_.Advance(static_cast<double>(core::Config::turntableIncomeTime));
    Advance(1.1f);
    ASSERT_EQ(CountOf(BagItemType::IncomeDouble), 0);
    ASSERT_EQ(PositionOfFirst(BagItemType::AdsGain), 1);

    ASSERT_NE(RefuseButton(), nullptr);
    // Clicks the real button instead of calling the method, because what is tested is the item the
    // button was tied to when the dialog opened.
    ASSERT_TRUE(RefuseButton()->Click());
    Advance(0.5f);
    EXPECT_EQ(CountOf(BagItemType::AdsGain), 0);
    EXPECT_FALSE(Bag().IsHaveAdsGain());
    EXPECT_FALSE(game_->Get<ui::UiManager>().IsShowAdsGainPanel());
    EXPECT_EQ(Types(), std::vector<BagItemType>{BagItemType::Task});
    EXPECT_EQ(Bag().ItemCount(), 1);
}

// How the wheel's item leaves the bag.
enum class Goes { Expiry, Reset, DroppedFromTheList, ReplacedByAHigherMultiple };

// Adds the parameter to the identity fixture, so its setup and its helpers serve each way of
// leaving.
class WheelMultiplierEndsWithItsItemTest : public BagIdentityTest,
                                           public ::testing::WithParamInterface<Goes> {};

TEST_P(WheelMultiplierEndsWithItsItemTest, TheMultiplierIsOneOnceTheItemIsGone) {
    AddWheel(3);
    Advance(1.1f);
    ASSERT_EQ(Multiple(), 3);
    switch (GetParam()) {
        case Goes::Expiry:
            wallClock_.Advance(static_cast<double>(core::Config::turntableIncomeTime) + 1.0);
            Advance(1.1f);
            break;
        case Goes::Reset:
            // Clears the game data without passing through the bag's own removal, so nothing tells
            // the shop manager that the wheel item went.
            core::GameDataUtils::ResetGameData(Manager().gameData);
            break;
        case Goes::DroppedFromTheList:
            // As a damaged record dropped from the list would.
            Items().erase(Items().begin() + PositionOfFirst(BagItemType::IncomeDouble));
            break;
        case Goes::ReplacedByAHigherMultiple:
            game_->Get<rewards::ShopManager>().CheckBagIsHaveIncome(4);
            Advance(0.1f);
            // Right after the exchange the old multiplier must be gone already; the new one is
            // given until the next once-a-second check to show.
            EXPECT_NE(Multiple(), 3) << "the x3 item is gone";
            Advance(1.1f);
            EXPECT_EQ(Multiple(), 4);
            // Leaves early because a x4 item stays in the bag here, so the checks for no item and
            // a multiplier of one don't apply.
            return;
    }
    EXPECT_EQ(CountOf(BagItemType::IncomeDouble), 0);
    // After a reset or a drop no frame has run yet, so the multiplier has to follow the list at
    // once and can't wait for a check. The second reading below shows that a later check doesn't
    // bring it back.
    EXPECT_EQ(Multiple(), 1);
    Advance(1.1f);
    EXPECT_EQ(Multiple(), 1);
}

std::string NameOf(const ::testing::TestParamInfo<Goes>& way) {
    // Indexed by the enum's value, so the order must match Goes. A new way of leaving needs its
    // name at the same place, or the lookup runs past the array.
    constexpr const char* kNames[] = {"Expiry", "Reset", "Dropped", "ReplacedByAHigherMultiple"};
    return kNames[static_cast<int>(way.param)];
}

INSTANTIATE_TEST_SUITE_P(EveryWay, WheelMultiplierEndsWithItsItemTest,
                         ::testing::Values(Goes::Expiry, Goes::Reset, Goes::DroppedFromTheList,
                                           Goes::ReplacedByAHigherMultiple),
                         NameOf);

TEST_F(BagIdentityTest, EveryBagTimerEndsWithinItsLengthAfterTheClockIsSetBackTenYears) {
    const int offer = WaitForOffer();
    RunBoost(offer);
    Add(BagItemType::GoodLevel3);
    AddWheel(2);
    Bag().AddBagData(BagItemType::Member, core::FishBookType::Ordinary, 0, 0, 1, false,
                     core::GainType::SeaFishDouble);
    Advance(1.1f);

    // Ten years of 365 days: 10 * 365 * 86400 = 315360000 seconds. The frames that follow let the
    // check bring the timers into range of the new clock.
    wallClock_.Advance(-315360000.0);
    Advance(1.1f);
    const std::int64_t now = core::BaseUtils::GetTimeStamp(true);
    using core::Config;
    // The longest wait allowed for each kind of timer, counted from the new time. Ends left as
    // stored would be about ten years off.
    const std::vector<std::pair<BagItemType, std::int64_t>> lengths = {
        {BagItemType::AdsGain, 600},
        {BagItemType::GoodLevel3, Config::openGood3BoxTime},
        {BagItemType::IncomeDouble, Config::turntableIncomeTime},
        {BagItemType::Member, Config::newMemberTime}};
    for (const auto& [type, seconds] : lengths) {
        const int position = PositionOfFirst(type);
        ASSERT_GE(position, 0);
        EXPECT_LE(Items()[static_cast<std::size_t>(position)].openTime - now, seconds)
            << static_cast<int>(type);
    }
    // The legend box asks at most its full wait's price.
    Bag().ClickRightItemClickListener(PositionOfFirst(BagItemType::GoodLevel3));
    // The price is the whole minutes left plus one. With the end left ten years ahead it would be
    // over five million diamonds (315360000 / 60 = 5256000).
    EXPECT_LE(Bag().openBoxNeedDiamond, core::Config::openGood3BoxTime / 60 + 1);
    Bag().HideGoodBoxDialog(false);
    Advance(0.5f);

    // The waits add up from here on, so each one can only leave the remaining timers further past
    // their ends.
    wallClock_.Advance(static_cast<double>(core::Config::newMemberTime) + 1.0);
    Advance(1.1f);
    EXPECT_EQ(CountOf(BagItemType::Member), 0);
    wallClock_.Advance(600.0);
    Advance(1.1f);
    EXPECT_EQ(CountOf(BagItemType::AdsGain), 0);
    EXPECT_FALSE(BoostEffectOn());
    wallClock_.Advance(static_cast<double>(core::Config::turntableIncomeTime));
    Advance(1.1f);
    EXPECT_EQ(CountOf(BagItemType::IncomeDouble), 0);
    EXPECT_EQ(Multiple(), 1);
    wallClock_.Advance(static_cast<double>(core::Config::openGood3BoxTime));
    Advance(1.1f);
    Bag().ClickRightItemClickListener(PositionOfFirst(BagItemType::GoodLevel3));
    // The box differs from the other three: it stays in the bag when its time is up and just
    // becomes free to open.
    EXPECT_EQ(Bag().openBoxNeedDiamond, 0);
}

}  // namespace
}  // namespace bag_test
