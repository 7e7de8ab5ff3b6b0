// The bag: items from catches and boxes, their column, their dialogs and what they pay, and the
// boost countdown.
#include <gtest/gtest.h>

#include "core/money/Money.h"
#include "core/prefs/Key.h"
#include "core/prefs/PlayerPrefsUtils.h"
#include "engine/scene/Button.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Text.h"
#include "fishing/Fish.h"
#include "rewards/RightItemController.h"
#include "tests/rewards/BagFixture.h"
#include "ui/UiManager.h"

namespace bag_test {
namespace {

using core::BagItemType;
using core::Money;

// Puts items into the bag, opens them as a tap would and checks both the records and the column of
// scene nodes that shows them. Opening a dialog takes the item's node out of the column while its
// record stays in the list, so during a dialog the two counts differ by one. Closing without a
// reward puts the node back, and receiving removes the record. Many tests therefore step about
// half a second after a dialog before they compare the counts.
class BagTest : public BagFixture {
  protected:
    void SetUp() override {
        BagFixture::SetUp();
        StartGame();
        Advance(0.1f);
    }
    int CountOf(BagItemType type) {
        int count = 0;
        for (const auto& item : Items()) count += item.type == type;
        return count;
    }
    // An added item goes to the end, so this is the position of the one just added. It is -1 for
    // an empty bag.
    int Last() { return static_cast<int>(Items().size()) - 1; }
    bool PanelActive(const char* name) {
        // A panel that can't be found counts as closed, which also lets a check for a closed panel
        // pass.
        engine::Node* panel = game_->Get<ui::UiManager>().Find(name);
        return panel && panel->IsActiveSelf();
    }
    std::string PanelText(const char* panel, const char* path) {
        engine::Node* node = game_->Get<ui::UiManager>().Find(panel)->Find(path);
        return node->GetComponent<engine::Text>()->text;
    }
};

TEST_F(BagTest, ANewGameBagHoldsTheTaskItemAtTheTopOfTheColumn) {
    ASSERT_FALSE(Items().empty());
    // Later tests rely on the task item at 0: the first item they add themselves is at position 1.
    EXPECT_EQ(Items()[0].type, BagItemType::Task);
    EXPECT_EQ(Bag().ItemCount(), static_cast<int>(Items().size()));
}

TEST_F(BagTest, OnlyTheFirstCatchOfAFishPutsABookItemInTheBag) {
    engine::Node& layer = scene_.Root().CreateChild("testFish");
    // Makes a new node for each catch, so a repeat has to be recognised by the book index and not
    // by the fish object.
    auto catchOne = [&] {
        engine::Node& node = layer.CreateChild("fish");
        node.AddComponent<fishing::Fish>().bookIndex = 2;
        node.GetComponent<fishing::Fish>()->FishTrapped(1);
    };
    catchOne();
    ASSERT_EQ(CountOf(BagItemType::Book), 1);
    EXPECT_EQ(Items().back().bookIndex, 2);
    EXPECT_EQ(Items().back().fishBookType, core::FishBookType::Ordinary);
    catchOne();
    // The first item has not been received yet, so the entry is still locked. The second catch
    // must be held back all the same, or the stars could be paid twice.
    EXPECT_EQ(CountOf(BagItemType::Book), 1);
    EXPECT_EQ(Bag().ItemCount(), static_cast<int>(Items().size()));
}

TEST_F(BagTest, ReceivingANewFishUnlocksItsEntryAndAddsItsStarsOnce) {
    auto& book = Manager().gameData.bookData;
    // A known star count makes the payment exact: the total has to grow by 4, once.
    book.ordinaryFishBookData[3].stars = 4;
    const int starsBefore = book.bookStars;
    Bag().AddBagData(BagItemType::Book, core::FishBookType::Ordinary, 3, 2, 0, false,
                     core::GainType::SeaFishDouble);
    Bag().ClickRightItemClickListener(Last());
    ASSERT_TRUE(PanelActive("fishBookPanel"));
    Bag().ReceiveNewFish();
    EXPECT_TRUE(book.ordinaryFishBookData[3].isUnlock);
    EXPECT_EQ(book.bookStars, starsBefore + 4);
    EXPECT_EQ(CountOf(BagItemType::Book), 0);
    EXPECT_FALSE(Bag().IsShowRightItemDialog());
    Bag().ReceiveNewFish();  // a second press while the dialog closes pays nothing more
    EXPECT_EQ(book.bookStars, starsBefore + 4);
    Advance(0.5f);
    EXPECT_EQ(Bag().ItemCount(), static_cast<int>(Items().size()));
}

TEST_F(BagTest, AMoneyBoxPaysItsStoredAmountAndTwiceAfterAnAdWatchedToItsEnd) {
    Bag().moneyBoxMultiple = {3};
    Add(BagItemType::Money);
    // Read before the box is opened, because paying removes the record and back() would then be
    // another item.
    const Money stored = *Money::Parse(Items().back().moneyValue);
    ASSERT_GT(stored, Money(0));
    Bag().ClickRightItemClickListener(Last());
    Bag().ReceiveMoneyBox();
    // Equality with the box's amount also shows that a new game starts with no money.
    EXPECT_EQ(Manager().GetMoney(), stored);
    EXPECT_EQ(CountOf(BagItemType::Money), 0);

    Add(BagItemType::Money);
    const Money second = *Money::Parse(Items().back().moneyValue);
    // Gives the first dialog time to close and the ad time to load; a tap while a dialog is still
    // up would be ignored.
    Advance(0.6f);
    ASSERT_TRUE(ads_->IsLoaded());
    Advance(1.0f);
    Bag().ClickRightItemClickListener(Last());
    Bag().DoubleReceiveMoneyBox();
    Advance(ads::DesktopAdNetwork::kRewardedSeconds + 0.2f);
    EXPECT_EQ(Manager().GetMoney(), stored) << "nothing is paid before the ad closes";
    ASSERT_TRUE(adMob_->Close());
    // The second box is paid twice and the first one's single payment stays, so amounts of 10 and
    // 7 would give 10 + 7 + 7 = 24.
    EXPECT_EQ(Manager().GetMoney(), stored + second + second);
    EXPECT_EQ(CountOf(BagItemType::Money), 0);
    Bag().DoubleReceiveMoneyBoxCallback();  // a late second grant finds no box to pay
    EXPECT_EQ(Manager().GetMoney(), stored + second + second);
}

TEST_F(BagTest, ADiamondBoxPaysTheDrawPlusThreeAndClosingUnopenedKeepsIt) {
    Add(BagItemType::Diamond);
    Bag().ClickRightItemClickListener(Last());
    Bag().HideDiamondBoxDialog(false);
    EXPECT_EQ(CountOf(BagItemType::Diamond), 1) << "closed before the unlock";
    Advance(0.5f);
    const int before = Manager().GetDiamondsNum();
    Bag().ClickRightItemClickListener(Last());
    // Calls the ad callbacks directly. The first draws the number and unlocks the box, the second
    // adds three and finishes it.
    Bag().LookAdsGetDiamondCallback(nullptr);
    const int drawn = Bag().getDiamondsNum;
    EXPECT_GE(drawn, 2);
    EXPECT_LE(drawn, 13);
    Bag().LookAdsDiamondsMoreCallback(nullptr);
    EXPECT_EQ(CountOf(BagItemType::Diamond), 0);
    Advance(1.0f);  // credited when the flying diamonds arrive
    // The balance is compared after the flight, not at the callback: a draw of 5 has to arrive as
    // 8.
    EXPECT_EQ(Manager().GetDiamondsNum(), before + drawn + 3);
}

struct CostCase {
    const char* name;
    // Seconds from now until the box opens by itself; 0 is the opening moment.
    std::int64_t secondsLeft;
    int diamonds;
};
class GoodBoxCostTest : public ::testing::TestWithParam<CostCase> {};
TEST_P(GoodBoxCostTest, OneDiamondPerStartedMinuteOfWaiting) {
    const std::int64_t now = 1767225600;
    // The price is the whole minutes left plus one: 800 / 60 gives 13, so 14 diamonds, and 899 /
    // 60 gives 14, so 15. With 0 seconds left it is still 1. The result depends on the difference
    // of the two times, so the value of `now` is arbitrary.
    EXPECT_EQ(rewards::BagManager::GetOpenBoxNeedDiamond(now, now + GetParam().secondsLeft),
              GetParam().diamonds);
}
INSTANTIATE_TEST_SUITE_P(Cases, GoodBoxCostTest,
                         ::testing::Values(CostCase{"caughtHundredSecondsAgo", 800, 14},
                                           CostCase{"almostFifteenMinutes", 899, 15},
                                           CostCase{"theLastSecond", 0, 1}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(BagTest, AnEquipmentBoxOpensFreeAtItsTimeAndAsksDiamondsBefore) {
    Add(BagItemType::GoodLevel1);
    wallClock_.Advance(100.0);
    Bag().ClickRightItemClickListener(Last());
    // After 100 seconds 800 are left of the box's 900, which costs 13 + 1 diamonds.
    EXPECT_EQ(Bag().openBoxNeedDiamond, 14);
    Bag().ReceiveGoodBox();  // no diamonds: refused, the box stays
    EXPECT_EQ(CountOf(BagItemType::GoodLevel1), 1);
    wallClock_.Advance(800.0);
    // The dialog stays open across the jump, so the once-a-second check has to renew both the
    // price and the time shown in it.
    Advance(1.1f);
    // Once the time has passed the price drops to 0, unlike the 1 that the price function gives at
    // the exact opening moment.
    EXPECT_EQ(Bag().openBoxNeedDiamond, 0);
    EXPECT_NE(PanelText("goodBoxPanel", "content/body/message").find("00:00:00"),
              std::string::npos);
    Bag().ReceiveGoodBox();
    EXPECT_EQ(CountOf(BagItemType::GoodLevel1), 0);
    EXPECT_EQ(Bag().goodBoxItem, 0u);
}

TEST_F(BagTest, ItemsSitAtTheirPlacesAndATapDuringADialogIsIgnored) {
    Add(BagItemType::Money);
    Add(BagItemType::Diamond);
    Advance(1.0f);
    // The first item a gap under the column's top, then one every 150 units.
    const float placesY[] = {-100.0f, -250.0f, -400.0f};
    ASSERT_EQ(Bag().ItemCount(), 3);
    for (int i = 0; i < Bag().ItemCount(); ++i) {
        EXPECT_FLOAT_EQ(Bag().ItemAt(i)->AnchoredPosition().x, 0.0f) << i;
        EXPECT_FLOAT_EQ(Bag().ItemAt(i)->AnchoredPosition().y, placesY[i]) << i;
    }
    // Position 1 is the money box and position 2 the diamond box. The second tap must leave both
    // the open panel and the selected position alone.
    Bag().ClickRightItemClickListener(Last() - 1);
    ASSERT_TRUE(PanelActive("moneyBoxPanel"));
    Bag().ClickRightItemClickListener(Last());
    EXPECT_FALSE(PanelActive("diamondBoxPanel"));
    EXPECT_EQ(Bag().RightPosition(), Last() - 1);
    Bag().HideMoneyBoxDialog(false);
    Advance(0.5f);
    EXPECT_EQ(Bag().ItemCount(), static_cast<int>(Items().size())) << "the item is back";
}

TEST_F(BagTest, ALongBagScrollsInsideItsColumnAndAShorterOneReturnsToTheTop) {
    for (int i = 0; i < 11; ++i) Add(BagItemType::Money);
    Advance(2.0f);
    engine::Node* column = Bag().GetBoxContent();
    ASSERT_NE(column, nullptr);
    auto* scroll = column->Parent()->GetComponent<engine::ScrollView>();
    ASSERT_NE(scroll, nullptr);
    const engine::Node& view = *column->Parent();
    // The edges are converted to world coordinates because the item, the column and the view have
    // different parents, so their local values can't be compared.
    const auto worldTop = [](const engine::Node& node) {
        const engine::Rect r = node.LocalRect();
        return node.LocalToWorld({r.x, r.y + r.height}).y;
    };
    const auto worldBottom = [](const engine::Node& node) {
        const engine::Rect r = node.LocalRect();
        return node.LocalToWorld({r.x, r.y}).y;
    };
    ASSERT_EQ(Bag().ItemCount(), 12);
    // The twelfth item sits at -100 - 11 * 150 = -1750, well below the visible part.
    EXPECT_GT(scroll->HiddenSize().y, 0.0f) << "twelve items are longer than the column";
    // Scrolled to the end, the last item shows whole above the column's bottom edge.
    scroll->SetNormalizedPosition({0.0f, 0.0f});
    const engine::Node& last = *Bag().ItemAt(11);
    EXPECT_GE(worldBottom(last), worldBottom(view));
    EXPECT_LE(worldTop(last), worldTop(view));

    // Removes from the end and steps a few frames each time, so the column's count and the list
    // agree before the next position is taken.
    while (Bag().ItemCount() > 3) {
        Bag().RemoveBagItemForPosition(Last());
        Advance(0.1f);
    }
    Advance(1.0f);
    // The view was left scrolled to the end. With nothing hidden any more, an offset kept from the
    // long bag would leave the three items out of place.
    EXPECT_FLOAT_EQ(scroll->HiddenSize().y, 0.0f);
    EXPECT_NEAR(worldTop(*column), worldTop(view), 0.01f) << "the short bag sits at the top";
}

TEST_F(BagTest, ARunningBoostCountsDownOnItsBadgeAndLeavesTheBagWhenItsTimeIsUp) {
    // The flag adds a boost that is running already, with its 600 seconds counted from now and no
    // offer or ad before it.
    Add(BagItemType::AdsGain, true);
    engine::Node* item = Bag().ItemAt(Last());
    ASSERT_NE(item->GetComponent<rewards::RightItemController>(), nullptr);
    EXPECT_TRUE(Bag().IsHaveAdsGain());
    wallClock_.Advance(590.0);
    Advance(1.1f);
    // 590 seconds plus 1.1 of frames make 591 whole seconds, so 9 of the 600 are left on the
    // badge.
    EXPECT_EQ(item->Find("timeBadge/time")->GetComponent<engine::Text>()->text, "00:00:09");
    EXPECT_EQ(CountOf(BagItemType::AdsGain), 1);
    wallClock_.Advance(10.0);
    Advance(1.1f);
    EXPECT_EQ(CountOf(BagItemType::AdsGain), 0);
    EXPECT_FALSE(Bag().IsHaveAdsGain());
    EXPECT_EQ(Bag().ItemCount(), static_cast<int>(Items().size()));
}

TEST_F(BagTest, ABoostExpiringBelowAnOpenDialogTakesTheRightChild) {
    // Items 0..4: the task, a money box (dialog open), two diamond boxes around a boost.
    Add(BagItemType::Money);
    Add(BagItemType::Diamond);
    Add(BagItemType::AdsGain, true);
    Add(BagItemType::Diamond);
    ASSERT_EQ(Items().size(), 5u);
    Advance(0.1f);
    // Kept as a pointer before the dialog opens, so the node can be recognised after its place in
    // the column has changed.
    engine::Node* lastDiamond = Bag().ItemAt(4);
    Bag().ClickRightItemClickListener(1);
    ASSERT_EQ(Bag().ItemCount(), 4) << "the money box is in its dialog";
    // Past the boost's 600 seconds. The boost is record 3 but child 2, since the money box's node
    // is in the dialog. Removing child 3 by mistake would take the last diamond box's node.
    wallClock_.Advance(700.0);
    Advance(1.1f);
    EXPECT_EQ(Bag().RightPosition(), 1);
    ASSERT_EQ(Items().size(), 4u);
    EXPECT_EQ(Items()[3].type, BagItemType::Diamond);
    EXPECT_EQ(Bag().ItemAt(2), lastDiamond) << "child 2 was the boost";
    Bag().ReceiveMoneyBox();
    // Paying has to remove record 1, the money box; the diamond box that followed it then moves up
    // from 2 to 1.
    EXPECT_EQ(Items()[1].type, BagItemType::Diamond);
}

struct RemovalCase {
    const char* name;
    int removed;  // list position removed while the money box's dialog (position 2) is open
    int kept;     // where the money box's record is then
};

// Builds on the bag fixture and adds the pair of positions, so one test body covers removals on
// both sides of the open item.
class BagRemovalWhileADialogIsOpenTest : public BagTest,
                                         public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(BagRemovalWhileADialogIsOpenTest, TheDialogKeepsItsRecordAndTheColumnItsOrder) {
    // 0 task, 1 diamond, 2 money (dialog open), 3 diamond, 4 equipment box.
    Add(BagItemType::Diamond);
    Add(BagItemType::Money);
    Add(BagItemType::Diamond);
    Add(BagItemType::GoodLevel1);
    Advance(0.5f);
    Bag().ClickRightItemClickListener(2);
    ASSERT_TRUE(PanelActive("moneyBoxPanel"));
    // Takes a position in the list, while the column is one node short. Records 0 and 1 are
    // children 0 and 1, but records 3 and 4 are children 2 and 3.
    Bag().RemoveBagItemForPosition(GetParam().removed);
    Advance(0.1f);
    // A removal above moves the selected position from 2 to 1; one below leaves it at 2.
    EXPECT_EQ(Bag().RightPosition(), GetParam().kept);
    // Closed without paying, so the money box's node has to return to the place its record has
    // now, not to the one it was taken from.
    Bag().HideMoneyBoxDialog(false);
    Advance(0.5f);
    // Every item of the column stands for the record at its place, and a tap opens that one.
    ASSERT_EQ(Bag().ItemCount(), static_cast<int>(Items().size()));
    for (int i = 0; i < Bag().ItemCount(); ++i) {
        // Compares ids rather than types: the two diamond boxes look alike, and a swap between
        // them would otherwise go unnoticed.
        EXPECT_EQ(Bag().ItemAt(i)->GetComponent<rewards::RightItemController>()->itemId,
                  Items()[static_cast<std::size_t>(i)].id)
            << i;
    }
    // Goes through the item's own button, which shows that a tap finds the record after the
    // positions have shifted.
    ASSERT_TRUE(Bag().ItemAt(GetParam().kept)->GetComponent<engine::Button>()->Click());
    ASSERT_TRUE(PanelActive("moneyBoxPanel"));
    const std::size_t before = Items().size();
    Bag().ReceiveMoneyBox();
    EXPECT_EQ(Items().size(), before - 1);
    EXPECT_EQ(CountOf(BagItemType::Money), 0) << "the money box and only it was paid";
}

// Removes each of the other four records once, two above the money box and two below it. The
// second number is where the box is afterwards.
INSTANTIATE_TEST_SUITE_P(AboveAndBelow, BagRemovalWhileADialogIsOpenTest,
                         ::testing::Values(RemovalCase{"Above", 1, 1}, RemovalCase{"Top", 0, 1},
                                           RemovalCase{"JustBelow", 3, 2},
                                           RemovalCase{"Last", 4, 2}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace bag_test
