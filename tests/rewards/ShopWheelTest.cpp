// The lucky wheel and the box counter, on the real game headless.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/base/BaseUtils.h"
#include "core/data/BagData.h"
#include "core/money/MoneyUnit.h"
#include "core/prefs/Config.h"
#include "core/prefs/Key.h"
#include "core/prefs/PlayerPrefsUtils.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "progression/SkillsUtils.h"
#include "rewards/BagManager.h"
#include "rewards/ShopManager.h"
#include "tests/rewards/TaskGameFixture.h"
#include "ui/UiManager.h"

namespace {

using core::BagItemType;
using rewards::ShopManager;

// Follows the lucky wheel from angle to payout: an angle gives a segment, the segment gives a
// multiple and diamonds, the multiple becomes an income entry in the bag, and a later check turns
// that entry into the factor applied to catches. The box counter's prices and texts and the
// placing of the wheel's pointer are tested with the same fixture. Apart from the pure angle
// table, tests call StartGame first and then run frames, because diamonds fly before they are
// counted and the multiple is not picked up at once.
class ShopWheelTest : public tasks_test::TaskGameFixture {
  protected:
    ShopManager& Shop() { return Game().Get<rewards::ShopManager>(); }
    std::vector<core::BagItemData>& Bag() { return Manager().gameData.bagData.data; }
    // The pointers lead into the bag's own vector, so they hold only until entries are added or
    // removed. Ask again after each step that may change the bag.
    std::vector<const core::BagItemData*> Incomes() {
        std::vector<const core::BagItemData*> found;
        for (const auto& item : Bag())
            if (item.type == BagItemType::IncomeDouble) found.push_back(&item);
        return found;
    }
    void AddIncome(int multiple) {
        Game().Get<rewards::BagManager>().AddBagData(BagItemType::IncomeDouble,
                                                     core::FishBookType::Ordinary, 0, multiple, 0,
                                                     false, core::GainType::SeaFishDouble);
    }
    std::int64_t Now() { return core::BaseUtils::GetTimeStamp(true); }
};

// Eight segments of 45 degrees, each owning its lower edge: 44.99 is still segment 0, 45 is
// segment 1, and 157.5 / 45 = 3.5 gives segment 3. Only angles from 0 up to but not including 360
// count; others, NaN included, give -1, which in turn has the multiple 0.
TEST(ShopWheelSegments, AnglesMapToTheirSegmentAndMultiple) {
    struct Case {
        float angle;
        int position;
        int multiple;
    };
    const Case cases[] = {{0.0f, 0, 2},    {44.99f, 0, 2},        {45.0f, 1, 3},   {157.5f, 3, 4},
                          {270.0f, 6, 2},  {315.0f, 7, 0},        {359.99f, 7, 0}, {360.0f, -1, 0},
                          {-0.01f, -1, 0}, {std::nanf(""), -1, 0}};
    for (const Case& c : cases) {
        const int position = ShopManager::GetPositionForAngle(c.angle);
        EXPECT_EQ(position, c.position) << c.angle;
        EXPECT_EQ(ShopManager::GetMultipleForPosition(position), c.multiple) << c.angle;
    }
}

// The free spin lands in the middle of a segment and pays exactly what that segment holds:
// its multiple into the bag, and one diamond per listed segment split between player and jackpot.
TEST_F(ShopWheelTest, AFreeSpinLandsOnASegmentAndPaysItOnce) {
    StartGame();
    ShopManager& shop = Shop();
    const int diamondsBefore = Manager().GetDiamondsNum();
    const int jackpotBefore = shop.GetJackpotDiamondNum();
    ASSERT_TRUE(core::PlayerPrefsUtils::GetBool(core::Key::isFirstRotate, true));

    shop.LookAdsToRotate(true);
    // IsCanRotate is the lock against a second spin and stays false until the wheel has stopped.
    EXPECT_FALSE(shop.IsCanRotate());
    // The free spin is used up when the turn begins, before a single frame has run.
    EXPECT_FALSE(core::PlayerPrefsUtils::GetBool(core::Key::isFirstRotate, true));
    // A tap and a stray grant during the turn change nothing.
    shop.LookAdsToRotate(true);
    shop.LookAdsRotateTurntableCallback();
    engine::Node* wheel = Game().Get<ui::UiManager>().Find("shopDialog");
    ASSERT_NE(wheel, nullptr);
    wheel = wheel->Find("content/body/turntable/wheel");
    ASSERT_NE(wheel, nullptr);
    Frames(120);
    EXPECT_GT(wheel->LocalRotation(), 360.0f) << "halfway the wheel has made whole turns";
    // With the 120 frames above this makes ten frames more than the spin lasts at 60 frames a
    // second.
    Frames(static_cast<int>(ShopManager::kSpinSeconds * 60) - 110);
    ASSERT_TRUE(shop.IsCanRotate());
    Frames(60);  // the diamonds land

    const float angle = wheel->LocalRotation();
    // Segment middles lie at 22.5 plus a multiple of 45, so nothing may remain: for 157.5, 157.5 -
    // 22.5 = 135 = 3 * 45.
    const float offset = std::fmod(angle - 22.5f, 45.0f);
    EXPECT_NEAR(offset, 0.0f, 0.01f) << angle;
    // GetPositionForAngle rejects 360 and above, so the whole turns seen halfway must be gone from
    // the resting angle.
    const int position = ShopManager::GetPositionForAngle(angle);
    ASSERT_GE(position, 0);

    const int multiple = ShopManager::GetMultipleForPosition(position);
    const auto incomes = Incomes();
    // A segment with multiple 0 must leave no income entry at all, not one that multiplies by
    // zero.
    if (multiple == 0) {
        EXPECT_TRUE(incomes.empty());
    } else {
        ASSERT_EQ(incomes.size(), 1u);
        EXPECT_EQ(incomes[0]->incomeMultiple, multiple);
    }
    const auto& listed = shop.diamondsIndex;
    const bool landedOnDiamond = std::find(listed.begin(), listed.end(), position) != listed.end();
    // The landed segment's diamond goes to the player and the others to the jackpot. With four
    // listed segments that is 3 to the jackpot after landing on one of them, otherwise 4.
    const int toJackpot = static_cast<int>(listed.size()) - (landedOnDiamond ? 1 : 0);
    // Segment 7 empties the jackpot after this spin's share has gone in: with 10 in it before, the
    // player gets 1 + 10 + 3 = 14.
    if (position == 7) {
        EXPECT_EQ(shop.GetJackpotDiamondNum(), 0);
        EXPECT_EQ(Manager().GetDiamondsNum(), diamondsBefore + 1 + jackpotBefore + toJackpot);
    } else {
        EXPECT_EQ(shop.GetJackpotDiamondNum(), jackpotBefore + toJackpot);
        EXPECT_EQ(Manager().GetDiamondsNum(), diamondsBefore + (landedOnDiamond ? 1 : 0));
    }
    // Nothing more arrives later.
    const int settled = Manager().GetDiamondsNum();
    Frames(120);
    EXPECT_EQ(Manager().GetDiamondsNum(), settled);
}

TEST_F(ShopWheelTest, AnAdSpinWithoutALoadedAdDoesNothing) {
    StartGame();
    Shop().LookAdsToRotate(false);
    // A refused ad spin must not leave the wheel locked, or later spins would be blocked.
    EXPECT_TRUE(Shop().IsCanRotate());
    Frames(300);
    EXPECT_TRUE(Incomes().empty());
}

// The jackpot landing pays the grown jackpot including what this spin added, then restarts.
TEST_F(ShopWheelTest, TheJackpotPaysWhatItHoldsWithThisSpinsDiamonds) {
    StartGame();
    ShopManager& shop = Shop();
    shop.AddJackpotRewardNum(10);
    AddIncome(3);
    const int before = Manager().GetDiamondsNum();
    // The landing is called directly to avoid a random spin: 337.5 / 45 = 7.5 is segment 7, the
    // jackpot. Its multiple is 0, so the running triple income must survive unchanged.
    shop.CheckBagIsHaveIncome(shop.GetRewardForAngle(337.5f));
    engine::Node* content = Game().Get<ui::UiManager>().Find("shopDialog")->Find("content");
    // Counts the diamonds still in flight; a node already destroyed but still listed among the
    // children is left out.
    auto flying = [content] {
        int count = 0;
        for (const auto& child : content->Children())
            count += child->Name() == "flyingDiamond" && !child->IsDestroyed() ? 1 : 0;
        return count;
    };
    EXPECT_EQ(flying(), 4) << "one diamond flies from each listed segment";
    Settle();
    EXPECT_EQ(flying(), 0) << "a diamond kept flying";
    // Segments 1, 3, 5 add three to the jackpot, segment 7's diamond goes to the player.
    EXPECT_EQ(Manager().GetDiamondsNum(), before + 10 + 3 + 1);
    EXPECT_EQ(shop.GetJackpotDiamondNum(), 0);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(core::PlayerPrefsUtils::GetInt(core::Key::jackpotReward, -1), 0);
    ASSERT_EQ(Incomes().size(), 1u);
    EXPECT_EQ(Incomes()[0]->incomeMultiple, 3);
}

TEST_F(ShopWheelTest, AWonMultipleNeverShortensALargerOne) {
    struct Case {
        int running;
        int won;
        int expected;
        bool freshTwoHours;
    };
    // A larger or equal win sets a fresh two hours, while a smaller one changes nothing: a double
    // won with 100 seconds of triple left keeps the triple and its 100 seconds.
    const Case cases[] = {{2, 3, 3, true}, {3, 2, 3, false}, {3, 3, 3, true}};
    StartGame();
    for (const Case& c : cases) {
        // Emptied for each case, since the result must be exactly one entry, merged and not added
        // beside the old one.
        Bag().clear();
        AddIncome(c.running);
        // For an income entry openTime is the moment it ends, so this one has 100 seconds left.
        Bag().back().openTime = Now() + 100;
        Shop().CheckBagIsHaveIncome(c.won);
        Frames(2);
        const auto incomes = Incomes();
        ASSERT_EQ(incomes.size(), 1u) << c.running << " then " << c.won;
        EXPECT_EQ(incomes[0]->incomeMultiple, c.expected);
        if (c.freshTwoHours) {
            // One second of slack, because the clock may have moved on since the win was stamped.
            EXPECT_GE(incomes[0]->openTime, Now() + core::Config::turntableIncomeTime - 1);
        } else {
            EXPECT_EQ(incomes[0]->openTime, Now() + 100);
        }
    }
}

TEST_F(ShopWheelTest, TheMultipleDoublesACatchUntilItExpires) {
    StartGame();
    // Taken before any income is in the bag, as the plain value to compare with.
    const core::Money single =
        progression::SkillsUtils::GetFishActualValue(50.0f, core::MoneyUnit::Zero, false);
    AddIncome(2);
    EXPECT_EQ(Shop().TurntableMultiple(), 1) << "the multiple waits for the next check";
    // The factor is refreshed by a check that runs now and then, not by adding the entry; 70
    // frames are enough for one to happen.
    Frames(70);
    EXPECT_EQ(Shop().TurntableMultiple(), 2);
    EXPECT_EQ(progression::SkillsUtils::GetFishActualValue(50.0f, core::MoneyUnit::Zero, false),
              single * 2);

    for (auto& item : Bag())
        if (item.type == BagItemType::IncomeDouble) item.openTime = Now() - 1;
    Frames(70);
    EXPECT_EQ(Shop().TurntableMultiple(), 1);
    EXPECT_TRUE(Incomes().empty());
    EXPECT_EQ(progression::SkillsUtils::GetFishActualValue(50.0f, core::MoneyUnit::Zero, false),
              single);
}

TEST_F(ShopWheelTest, ABoxCostsItsPriceOnlyWhenAffordable) {
    StartGame();
    ShopManager& shop = Shop();
    ASSERT_EQ(shop.BoxNeedMoney().size(), 3u);
    const int price = shop.BoxNeedMoney()[1];
    // Leaves the player exactly one diamond short, whatever was held before.
    Manager().AddDiamond(price - 1 - Manager().GetDiamondsNum());
    shop.BuyBox(1);
    EXPECT_EQ(Manager().GetDiamondsNum(), price - 1);
    // The exact price is enough, and buying takes the balance down to 0.
    Manager().AddDiamond(1);
    shop.BuyBox(1);
    EXPECT_EQ(Manager().GetDiamondsNum(), 0);
    shop.BuyBox(7);  // no such box
    // Valid boxes are 0 to 2, so an index is tried beyond either end.
    shop.BuyBox(-1);
    EXPECT_EQ(Manager().GetDiamondsNum(), 0);
}

}  // namespace

namespace {

TEST_F(ShopWheelTest, TheBoxPanelTellsWhatEachBoxHolds) {
    StartGame();
    // The panel is read right after the start without being opened, so its texts must be filled in
    // by then.
    engine::Node* remind = Game().Get<ui::UiManager>().Find("boxRemindPanel");
    ASSERT_NE(remind, nullptr);
    const struct {
        const char* path;
        const char* part;
    } cases[] = {{"content/body/level0/level0Text", "8 items: 1-4 Rare, 0-1 Legend"},
                 {"content/body/level1/level1Text", "24 items: 5-10 Rare"},
                 {"content/body/level2/level2Text", "Epic: 20%"}};
    for (const auto& c : cases) {
        engine::Node* row = remind->Find(c.path);
        ASSERT_NE(row, nullptr) << c.path;
        const auto* text = row->GetComponent<engine::Text>();
        ASSERT_NE(text, nullptr);
        // Only a part of each text is compared, so the wording around the counts and odds can
        // change without breaking the test.
        EXPECT_NE(text->text.find(c.part), std::string::npos) << text->text;
    }
}

}  // namespace

// The pointer stands over the top of the wheel with its tip in the segment at the top, the one
// a stopped wheel pays; the top bar and the shop's header stay clear of it.
TEST_F(ShopWheelTest, ThePointerSitsOnTheTopOfTheWheel) {
    StartGame();
    Game().Get<ui::UiManager>().ShowShopPanel();
    // The shop is shown and given 60 frames before its positions are measured.
    Frames(60);
    engine::Node* turntable =
        Game().Get<ui::UiManager>().Find("shopDialog")->Find("content/body/turntable");
    ASSERT_NE(turntable, nullptr);
    engine::Node* wheel = turntable->Find("wheel");
    engine::Node* pointer = turntable->Find("pointer");
    engine::Node* header = Game().Get<ui::UiManager>().Find("shopDialog")->Find("content/header");
    ASSERT_TRUE(wheel && pointer && header);

    const float wheelTop = wheel->Position().y + wheel->Size().y / 2.0f;
    // The pointer's edges come from its own rectangle turned into world coordinates, so its pivot
    // does not matter: the rectangle's y is the lower edge, y plus height the upper one.
    const float pointerTop =
        pointer->LocalToWorld({0.0f, pointer->LocalRect().y + pointer->LocalRect().height}).y;
    const float tip = pointer->LocalToWorld({0.0f, pointer->LocalRect().y}).y;
    const float headerBottom = header->LocalToWorld({0.0f, header->LocalRect().y}).y;
    EXPECT_NEAR(pointer->Position().x, wheel->Position().x, 0.5f);
    // World y grows upward, so the tip must lie more than 40 units below the wheel's upper edge,
    // yet over 100 above its centre.
    EXPECT_LT(tip, wheelTop - 40.0f) << "the tip reaches into the top segment";
    EXPECT_GT(tip, wheel->Position().y + 100.0f) << "the tip stays off the spin button";
    EXPECT_LT(pointerTop, headerBottom) << "the header covers the pointer";
}
