/*
 * Checks buying on the boat screen: what the rows and the quick-upgrade button show, what a
 * purchase costs and which levels it raises. Each case begins with StartWithPrices, then changes
 * money or model data and presses a button or calls the manager. Prices changed directly in the
 * model reach the rows and the badge only through a refresh, so such changes are followed by
 * SetMoney or RefreshSkillMoney. Animations move only while Advance steps the frames.
 */
#include <gtest/gtest.h>

#include "core/language/LanguageData.h"
#include "core/language/TextFormat.h"
#include "fishing/ObjectPool.h"
#include "progression/BoatSkillsManager.h"
#include "progression/Calls.h"
#include "tests/progression/BoatSeaFixture.h"

namespace boatsea_test {
namespace {

using core::Money;
using core::MoneyUnit;

class BoatSkillsTest : public BoatSeaFixture {
  protected:
    // Known prices, so the cases read the same whatever the shipped balance is:
    // skill 0 costs 400, skill 1 costs 700, the boat's next level 4000.
    void StartWithPrices(const std::string& money) {
        StartGame("0");
        core::BoatData& boat = Data().boatData;
        for (core::BoatSkill& skill : boat.boatSkills) {
            skill.level = 0;
            // Every other skill price is out of reach of the amounts in the quick-upgrade cases,
            // so the badge counts only what is priced below.
            for (core::Spend& spend : skill.moneySpend) spend = {100000, MoneyUnit::Zero};
        }
        boat.boatSkills[0].moneySpend[0] = {400, MoneyUnit::Zero};
        boat.boatSkills[1].moneySpend[0] = {700, MoneyUnit::Zero};
        // The list is indexed by the level already reached: 4000 leads from boat level 1 to 2, and
        // 9000 from 2 to 3.
        boat.moneySpend[0] = {4000, MoneyUnit::Zero};
        boat.moneySpend[1] = {9000, MoneyUnit::Zero};
        SetMoney(Money::ParseOr(money, 0));
        Boat().RefreshSkillMoney(&Ships(), false);
    }
};

TEST_F(BoatSkillsTest, LevelOneShowsTwoSkillRowsAndTheBoatRowLevelTwoFour) {
    StartWithPrices("4000");
    // Two skill rows and the boat row. At level 2 there are four skill rows, and the boat row
    // moves on to stay last.
    EXPECT_EQ(Ships().ChildCount(), 3u);
    EXPECT_EQ(ShownRows(), 3);
    EXPECT_EQ(Ships().Child(2)->Name(), "boatRow");

    Boat().UpgradeBoat(&Ships());
    EXPECT_EQ(Data().boatData.boatLevel, 2);
    EXPECT_EQ(Manager().Money(), Money(0));
    EXPECT_EQ(ShownRows(), 5);
    EXPECT_EQ(Ships().Child(4)->Name(), "boatRow");
    EXPECT_EQ(Ships().Child(0)->Name(), "boatSkillRow");
}

// The first three expectations hold before the press, and the last three after a single press.
struct QuickCase {
    const char* name;
    const char* money;
    int count;           // the badge
    int skillChoice;     // quickUpgradeSkillPosition
    bool buysBoat;       // isUpgradeBoat
    int boatLevelAfter;  // after one press
    int skill0After;
    int skill1After;
};

class QuickUpgradeTest : public BoatSkillsTest, public ::testing::WithParamInterface<QuickCase> {};

TEST_P(QuickUpgradeTest, PicksTheBoatWhenAffordableElseTheFirstAffordableSkill) {
    const QuickCase& c = GetParam();
    StartWithPrices(c.money);
    EXPECT_EQ(Boat().quickUpgrade.badgeCount, c.count);
    EXPECT_EQ(Boat().quickUpgradeSkillPosition, c.skillChoice);
    EXPECT_EQ(Boat().quickUpgrade.isUpgradeBoat, c.buysBoat);
    EXPECT_EQ(Boat().quickUpgrade.isShowQuickUpgrade, c.count > 0);

    // One press buys one thing. With 1100 both skills could be paid, yet only skill 0 rises.
    Boat().QuickUpgradeSkillFromButton();
    EXPECT_EQ(Data().boatData.boatLevel, c.boatLevelAfter);
    EXPECT_EQ(Data().boatData.boatSkills[0].level, c.skill0After);
    EXPECT_EQ(Data().boatData.boatSkills[1].level, c.skill1After);
}

// 399 is one short of the cheapest price. The badge counts what can be paid on its own, not
// together: 4000 gives 3, although both skills and the boat cost 5100. The skill choice stays 0 in
// that case, but the boat goes first. A choice of -1 means that no skill can be paid.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuickUpgradeTest,
    ::testing::Values(QuickCase{"nothingAffordable", "399", 0, -1, false, 1, 0, 0},
                      QuickCase{"firstSkillOnly", "400", 1, 0, false, 1, 1, 0},
                      QuickCase{"bothSkills", "1100", 2, 0, false, 1, 1, 0},
                      // The boat wins even though both skills are cheaper.
                      QuickCase{"boatAndSkills", "4000", 3, 0, true, 2, 0, 0}),
    [](const ::testing::TestParamInfo<QuickCase>& test) { return std::string(test.param.name); });

TEST_F(BoatSkillsTest, QuickButtonGrowsInWhileSomethingIsAffordableAndShrinksAfter) {
    StartWithPrices("0");
    engine::Node& button = *Boat().quickUpgrade.Button();
    button.SetLocalScale(0.0f);  // the laid-out look is the hidden one
    SetMoney(Money(400));
    // Half a second is enough for the scaling to reach its end, so the final size can be compared.
    Advance(0.5f);
    EXPECT_FLOAT_EQ(button.LocalScale().x, 1.2f);
    EXPECT_EQ(button.Find("num")->GetComponent<engine::Text>()->text, "1");

    SetMoney(Money(0));
    Advance(0.5f);
    EXPECT_FLOAT_EQ(button.LocalScale().x, 0.0f);
    EXPECT_FALSE(Boat().quickUpgrade.isShowQuickUpgrade);
}

TEST_F(BoatSkillsTest, QuickUpgradeMessagesRiseEvenlyAndAreReusedFromThePool) {
    // Below the boat's 4000, so both presses buy skills: 400 for skill 0, then the remaining 700
    // for skill 1.
    StartWithPrices("1100");
    ASSERT_FALSE(Boat().quickUpgrade.isUpgradeBoat);
    fishing::ObjectPool& pool = fishing::ObjectPool::Instance();
    const auto shownMessages = [&pool] {
        int shown = 0;
        // The pool keeps finished messages as hidden objects, so its size says how many were made
        // and not how many are showing.
        for (const engine::NodeHandle& message : pool.Objects("quickUpgradeMessage")) {
            if (message && message->IsActiveInHierarchy()) ++shown;
        }
        return shown;
    };
    Boat().QuickUpgradeSkillFromButton();
    Advance(0.3f);
    ASSERT_EQ(pool.Objects("quickUpgradeMessage").size(), 1u);
    const engine::Node& message = *pool.Objects("quickUpgradeMessage").front().Get();
    // Half the time, half the way: the rise is even, not slowing down.
    EXPECT_NEAR(message.AnchoredPosition().y, 40.0f, 3.0f);
    Advance(0.5f);
    EXPECT_EQ(shownMessages(), 0);

    // The next one reuses it; two at once need two.
    Boat().QuickUpgradeSkillFromButton();
    // The finished message is taken again, so the pool still holds one object. A second would mean
    // that it was not given back.
    EXPECT_EQ(pool.Objects("quickUpgradeMessage").size(), 1u);
    EXPECT_EQ(shownMessages(), 1);
    Advance(0.8f);
    EXPECT_EQ(shownMessages(), 0);
}

TEST_F(BoatSkillsTest, SkillRowShowsThousandthsButPaysTheWholePart) {
    StartWithPrices("0");
    Data().boatData.boatSkills[0].moneySpend[0] = {1.5f, MoneyUnit::Mil};
    SetMoney(Money(1500000));
    Boat().RefreshSkillMoney(&Ships(), false);
    EXPECT_EQ(RowPrice(0), "$1.5Mil");
    EXPECT_TRUE(RowButton(0).interactable);

    RowButton(0).Click();
    // The price reads 1.5Mil, but only the whole 1Mil is taken: 1500000 - 1000000 leaves 500000.
    EXPECT_EQ(Manager().Money(), Money(500000));
    EXPECT_EQ(Data().boatData.boatSkills[0].level, 1);
}

TEST_F(BoatSkillsTest, BoatButtonTestsThePriceBeforeTheReduction) {
    StartWithPrices("0");
    // Halves the listed 4000, so the row shows 2000 while the button still waits for 4000.
    Data().boatData.addition.reduceBoatUpgradeCost = 0.5f;
    SetMoney(Money(3000));  // above the reduced 2000, below the listed 4000
    Boat().RefreshSkillMoney(&Ships(), false);
    EXPECT_EQ(RowPrice(2), "$2Kil");
    EXPECT_FALSE(RowButton(2).interactable);
    EXPECT_FALSE(Boat().quickUpgrade.isUpgradeBoat);

    SetMoney(Money(4000));
    EXPECT_TRUE(RowButton(2).interactable);
    // Having 4000 unlocks the button, and 2000 of it is spent.
    RowButton(2).Click();
    EXPECT_EQ(Manager().Money(), Money(2000));  // pays the reduced price
}

TEST_F(BoatSkillsTest, MaxedSkillReadsMaxAndLeavesTheBadge) {
    StartWithPrices("0");
    core::BoatSkill& skill = Data().boatData.boatSkills[0];
    // One level below the top, so the next purchase is the last. The price is set at that same
    // level because the list is indexed by it.
    skill.level = skill.maxLevel - 1;
    skill.moneySpend[static_cast<std::size_t>(skill.level)] = {400, MoneyUnit::Zero};
    SetMoney(Money(1100));
    Boat().RefreshSkillMoney(&Ships(), false);
    EXPECT_EQ(Boat().quickUpgrade.badgeCount, 2);

    RowButton(0).Click();
    EXPECT_EQ(skill.level, skill.maxLevel);
    EXPECT_EQ(RowPrice(0), progression::calls::Texts().max);
    EXPECT_FALSE(RowButton(0).interactable);
    // 1100 - 400 leaves 700, which still pays skill 1. The full skill drops out of the count and
    // the choice moves on to position 1.
    EXPECT_EQ(Boat().quickUpgrade.badgeCount, 1);
    EXPECT_EQ(Boat().quickUpgradeSkillPosition, 1);

    // Buying past the top (a script, a stale button) changes nothing.
    Boat().UpgradeBoatSkill(&Ships(), 0, false);
    // Positions outside the list, above and below it, must be ignored without a payment.
    Boat().UpgradeBoatSkill(&Ships(), 99, false);
    Boat().UpgradeBoatSkill(&Ships(), -1, false);
    EXPECT_EQ(skill.level, skill.maxLevel);
    EXPECT_EQ(Manager().Money(), Money(700));
}

TEST_F(BoatSkillsTest, SkillPurchaseAddsItsEntriesOnceAndSaves) {
    StartWithPrices("400");
    // Copied, because the model it comes from is destroyed before the entry's last use.
    const core::SkillData entry = Data().boatData.boatSkills[0].skill.at(0);
    const float before = *Data().boatData.addition.Total(entry.skillType);
    RowButton(0).Click();
    const float after = *Data().boatData.addition.Total(entry.skillType);
    // Only the direction is checked, since the entry's value comes from the shipped data and not
    // from this test.
    EXPECT_GT(after, before);
    EXPECT_EQ(Ships().Child(0)->FindDeep("levelText")->GetComponent<engine::Text>()->text,
              core::FormatText(progression::calls::Texts().levelBadge, {"1"}));
    // The row bump runs and settles back at rest; the save is written at the frame's end.
    Advance(0.6f);
    EXPECT_FLOAT_EQ(Ships().Child(0)->LocalScale().x, 1.0f);

    // Read back from the save file, the level is bought and a start that rebuilds
    // the totals from the levels arrives at the same total: the entries were added
    // once, not twice or not at all.
    game_.reset();
    BeginGame();
    EXPECT_EQ(Data().boatData.boatSkills[0].level, 1);
    EXPECT_EQ(Manager().Money(), Money(0));
    EXPECT_FLOAT_EQ(*Data().boatData.addition.Total(entry.skillType), after);
}

TEST_F(BoatSkillsTest, TopBoatLevelReadsFullAndCannotBeBought) {
    StartWithPrices("0");
    Data().boatData.boatLevel = Data().boatData.boatMaxLevel;
    Boat().InitBoatLevelAndSkillsData(&Ships());
    // Ten to the sixtieth, so a refused purchase cannot be for lack of money.
    SetMoney(Money::Pow10(60));
    EXPECT_FALSE(Boat().InitBoatUpgradeData(&Ships()));
    EXPECT_EQ(
        Ships().Child(Ships().ChildCount() - 1)->Find("title")->GetComponent<engine::Text>()->text,
        progression::calls::Texts().fullLevel);
    Boat().UpgradeBoat(&Ships());
    EXPECT_EQ(Data().boatData.boatLevel, Data().boatData.boatMaxLevel);
    EXPECT_EQ(Manager().Money(), Money::Pow10(60));
}

TEST_F(BoatSkillsTest, ClearKeepsTheRowsButShowsOnlyTheFirstTwo) {
    // 4000 + 9000, exactly the two boat upgrades that lead to level 3.
    StartWithPrices("13000");
    Boat().UpgradeBoat(&Ships());
    Boat().UpgradeBoat(&Ships());
    ASSERT_EQ(Data().boatData.boatLevel, 3);
    Data().boatData.boatSkills[3].level = 2;
    Boat().ClearAllBoatSkill(&Ships());
    EXPECT_EQ(Data().boatData.boatLevel, 1);
    EXPECT_EQ(Data().boatData.boatSkills[3].level, 0);
    // Level 3 had six skill rows and the boat row. All seven stay as nodes, but only two skill
    // rows and the boat row are shown.
    EXPECT_EQ(Ships().ChildCount(), 7u);
    EXPECT_EQ(ShownRows(), 3);
}

TEST_F(BoatSkillsTest, LanguageRefreshShowsRawPricesUntilTheNextMoneyChange) {
    StartWithPrices("0");
    Data().boatData.boatSkills[0].moneySpend[0] = {1.5f, MoneyUnit::Mil};
    Boat().RefreshSkillMoney(&Ships(), false);
    EXPECT_EQ(RowPrice(0), "$1.5Mil");
    Boat().RefreshBoatSkillsLanguageText();
    // The language refresh writes the price with a line break before its unit. The next money
    // refresh puts it back on one line.
    EXPECT_EQ(RowPrice(0), "$1.5\nMil");
    Boat().RefreshSkillMoney(&Ships(), false);
    EXPECT_EQ(RowPrice(0), "$1.5Mil");
}

}  // namespace
}  // namespace boatsea_test
