// The bonus calculator: money scaled by every matching entry in a fixed order,
// each step truncated, and the timings and counts read from the totals.
#include "progression/SkillsUtils.h"

#include <gtest/gtest.h>

#include "core/Game.h"
#include "core/prefs/Key.h"
#include "core/prefs/PlayerPrefsUtils.h"
#include "progression/GoodsManager.h"
#include "rewards/ShopManager.h"
#include "tests/core/game/GameFixture.h"
#include "tests/support/SkillEntry.h"

namespace {

using core::Money;
using core::MoneyUnit;
using core::SkillData;
using core::SkillType;
using core::SkillValueUnit;
using progression::SkillsUtils;

constexpr auto Entry = testsupport::SkillEntry;

// Public: the table of EachSourceUsesItsOwnLevelRule builds through it.
class SkillsUtilsTest : public ::testing::Test {
  public:
    // Model(), Totals() and the helpers go through manager, so Begin has to run before the first
    // of them. GoogleTest builds a new fixture object for each test, so no entry added by one test
    // reaches the next.
    void SetUp() override { manager = &fixture.Begin(); }

    // Hands out the live model by reference, so what a test writes is there at the next
    // calculation with no step to apply it.
    core::GameData& Model() { return manager->gameData; }

    // Each call appends a boat skill of its own with a single entry, so the level given belongs to
    // that entry alone.
    void AddBoatSkill(SkillData entry, int level) {
        core::BoatSkill skill;
        skill.level = level;
        skill.skill.push_back(entry);
        Model().boatData.boatSkills.push_back(skill);
    }
    // A member at level; hired puts it into buyMemberIndex.
    void AddMember(SkillData entry, int level, bool hired) {
        core::MemberData member;
        member.level = level;
        member.memberSkills.push_back(entry);
        auto& crew = Model().membersData;
        crew.memberData.push_back(member);
        // The index is taken after the push, so size − 1 names the member just added. The first
        // member gets index 0.
        if (hired) crew.buyMemberIndex.push_back(static_cast<int>(crew.memberData.size()) - 1);
    }
    void AddGood(SkillData entry, int level, bool equipped) {
        core::GoodsDetails good;
        good.level = level;
        good.isEquipment = equipped;
        good.skills.push_back(entry);
        Model().goodsData.goodsList.push_back(good);
        // InitData comes after the push, so that the goods manager sets itself up from a list that
        // already holds the new good.
        fixture.game->Get<progression::GoodsManager>().InitData();
    }
    void SetFish(float value, MoneyUnit unit) {
        core::FishBookData fish;
        fish.value = value;
        fish.unit = unit;
        // Replaces the whole list, so there is one fish whatever was set before. Sea point 1 finds
        // it, while a point past the list, such as 9, finds none.
        Model().bookData.ordinaryFishBookData = {fish};
        core::PlayerPrefsUtils::SetInt(core::Key::nowPoint, 1);
    }
    // A wheel multiple counts while its item is in the bag.
    void SetWheel(int multiple) {
        core::BagItemData item;
        item.type = core::BagItemType::IncomeDouble;
        item.incomeMultiple = multiple;
        Model().bagData.data.push_back(item);
        // The multiple is written both on the bag item and on the shop manager, and the two have
        // to agree for the wheel to be set up as a player would have it.
        fixture.game->Get<rewards::ShopManager>().turntableMultiple = multiple;
    }
    // Lets a test set a total directly, without a skill entry that would lead to it.
    core::Addition& Totals() { return Model().boatData.addition; }

    gametest::GameFixture fixture;
    // Not owned: it points at the manager that fixture.Begin() returned and is null until SetUp
    // has run.
    core::GameManager* manager = nullptr;
};

// --- CalculateBonus -----------------------------------------------------------------------

TEST_F(SkillsUtilsTest, ABoatEntryAndAnEquippedGoodScaleOneAfterTheOther) {
    AddBoatSkill(Entry(SkillType::FishValue, SkillValueUnit::Percentage, 10), 1);
    AddGood(Entry(SkillType::FishValue, SkillValueUnit::Percentage, 10), 1, true);
    // 1000 × 1.1 = 1100, then a good's x is value × level + 1: 1100 × 1.11 = 1221.
    EXPECT_EQ(SkillsUtils::SkillBonus(1000, SkillType::FishValue), Money(1100));
    // SkillBonus above stops at 1100 because it leaves the good out; only the full calculation
    // goes on to the second step. The good's 10 percent at level 1 counts as 10 × 1 + 1 = 11
    // percent.
    EXPECT_EQ(SkillsUtils::CalculateBonus(1000, SkillType::FishValue), Money(1221));
}

TEST_F(SkillsUtilsTest, FactorsAreTruncatedToThousandthsInFloat) {
    // 1.1 × 2 ÷ 100 + 1 in float lies just below 1.022: 1021 thousandths.
    AddBoatSkill(Entry(SkillType::FishValue, SkillValueUnit::Percentage, 1.1f), 2);
    // A base of a million makes one thousandth worth 1000, so the cut is plain to see: 1000000 ×
    // 1021 ÷ 1000 = 1021000, where rounding to the nearest thousandth would give 1022000.
    EXPECT_EQ(SkillsUtils::CalculateBonus(1000000, SkillType::FishValue), Money(1021000));
}

TEST_F(SkillsUtilsTest, ALevelsProductIsRoundedToFloatBeforeItsOneIsAdded) {
    // 7.1 × 9 rounds to 63.899998 in float; + 1, and + 1 for the Double unit, leave
    // 65.899994: 65899 thousandths. Fusing the multiply and the add into one rounding
    // (what arm64's fmadd does unless the build forbids it) gives 65.9 and 65900.
    AddMember(Entry(SkillType::FishValue, SkillValueUnit::Double, 7.1f), 9, true);
    // With a base of 1000 the result is the count of thousandths itself, so a difference of one in
    // the factor shows as a difference of one here.
    EXPECT_EQ(SkillsUtils::MemberBonus(1000, SkillType::FishValue), Money(65899));
    // The good carries another kind than the member, so the hired member's entry does not match
    // and the good's factor is measured alone.
    AddGood(Entry(SkillType::PackageValue, SkillValueUnit::Double, 7.1f), 9, true);
    EXPECT_EQ(SkillsUtils::CalculateBonus(1000, SkillType::PackageValue), Money(65899));
}

TEST_F(SkillsUtilsTest, EachSourceUsesItsOwnLevelRule) {
    struct Case {
        const char* what;
        std::function<void(SkillsUtilsTest&)> build;
        Money expected;
    };
    const std::vector<Case> cases = {
        {"boat 5% at level 3 scales by 1.15",
         [](SkillsUtilsTest& t) {
             t.AddBoatSkill(Entry(SkillType::PackageValue, SkillValueUnit::Percentage, 5), 3);
         },
         Money(1150)},
        {"crew 5% at level 3 scales by 1.16",
         [](SkillsUtilsTest& t) {
             // Crew adds one to the product where the boat does not: 5 × 3 + 1 = 16 percent,
             // against 15 percent for the same entry on the boat.
             t.AddMember(Entry(SkillType::PackageValue, SkillValueUnit::Percentage, 5), 3, true);
         },
         Money(1160)},
        {"boat 1 Double at level 1 doubles",
         [](SkillsUtilsTest& t) {
             // The Double unit adds the product to one as a plain multiple, not in hundredths: 1 ×
             // 1 + 1 = 2.
             t.AddBoatSkill(Entry(SkillType::PackageValue, SkillValueUnit::Double, 1), 1);
         },
         Money(2000)},
        {"a boat skill at level 0 is skipped",
         [](SkillsUtilsTest& t) {
             t.AddBoatSkill(Entry(SkillType::PackageValue, SkillValueUnit::Double, 1), 0);
         },
         Money(1000)},
        {"a member with a level but not hired does not count",
         [](SkillsUtilsTest& t) {
             t.AddMember(Entry(SkillType::PackageValue, SkillValueUnit::Percentage, 5), 3, false);
         },
         Money(1000)},
        {"a good not equipped does not count",
         [](SkillsUtilsTest& t) {
             t.AddGood(Entry(SkillType::PackageValue, SkillValueUnit::Percentage, 10), 1, false);
         },
         Money(1000)},
        {"another kind does not count",
         [](SkillsUtilsTest& t) {
             t.AddBoatSkill(Entry(SkillType::FishValue, SkillValueUnit::Double, 1), 1);
         },
         Money(1000)},
    };
    for (const Case& c : cases) {
        // Every case starts from an empty model. InitData follows at once so that the goods
        // manager drops the goods of the case before, and only then does build add its own entry.
        Model() = core::GameData{};
        fixture.game->Get<progression::GoodsManager>().InitData();
        c.build(*this);
        EXPECT_EQ(SkillsUtils::CalculateBonus(1000, SkillType::PackageValue), c.expected) << c.what;
    }
}

TEST_F(SkillsUtilsTest, AHiredIndexThatNamesNoMemberIsSkipped) {
    AddMember(Entry(SkillType::FishValue, SkillValueUnit::Double, 1), 1, true);
    // One member exists, so 0 is the only valid index; 7 lies past the end and −1 before the
    // start. The valid one still counts: 1 × 1 + 1, and + 1 for the unit, is a factor of 3.
    Model().membersData.buyMemberIndex.push_back(7);
    Model().membersData.buyMemberIndex.push_back(-1);
    EXPECT_EQ(SkillsUtils::MemberBonus(1000, SkillType::FishValue), Money(3000));
}

// --- catches, packages, offline -------------------------------------------------------------

TEST_F(SkillsUtilsTest, FishValueKeepsThreeDecimalsOfItsUnit) {
    // 2.5 is held as 2500 thousandths and the unit is applied before the division: 2500 × 1 ÷ 1000
    // is cut to 2, while a million gives 2500000 with nothing lost.
    EXPECT_EQ(SkillsUtils::GetFishValue(2.5f, MoneyUnit::Zero), Money(2));
    EXPECT_EQ(SkillsUtils::GetFishValue(2.5f, MoneyUnit::Mil), Money(2500000));
    EXPECT_EQ(SkillsUtils::GetFishActualValue(2.5f, MoneyUnit::Zero, false), Money(2));
}

TEST_F(SkillsUtilsTest, AWorkedCatchPassesBookBonusAndWheelInOrder) {
    Model().bookData.fishExperience = 10;
    Model().bookData.bookStars = 30;  // book factor 4
    AddBoatSkill(Entry(SkillType::FishValue, SkillValueUnit::Percentage, 5), 3);
    SetWheel(2);
    // 2.5 million → 10 million → 11.5 million → 23 million.
    EXPECT_EQ(SkillsUtils::GetFishActualValue(2.5f, MoneyUnit::Mil, false), Money(23000000));
}

TEST_F(SkillsUtilsTest, OnlyABossCatchTakesTheBigFishBonus) {
    AddBoatSkill(Entry(SkillType::AddBigFishValue, SkillValueUnit::Double, 1), 1);
    EXPECT_EQ(SkillsUtils::GetFishActualValue(100, MoneyUnit::Zero, false), Money(100));
    // The last argument marks a boss catch. The entry is a factor of 2, so 100 becomes 200 here
    // and stays 100 above.
    EXPECT_EQ(SkillsUtils::GetFishActualValue(100, MoneyUnit::Zero, true), Money(200));
}

TEST_F(SkillsUtilsTest, APackageIsTheWholeFishValueTimesAMultipleWithItsBonuses) {
    SetFish(3.7f, MoneyUnit::Mil);  // the unit is not applied: 3
    AddBoatSkill(Entry(SkillType::PackageValue, SkillValueUnit::Double, 1), 1);
    SetWheel(2);
    // 3.7 is cut to 3 first, then 3 × 5 = 15, doubled by the boat entry to 30 and by the wheel to
    // 60. The result is text, not Money.
    EXPECT_EQ(SkillsUtils::GetPackageValue({5}), "60");
}

TEST_F(SkillsUtilsTest, APackageWithoutMultiplesOrFishIsZero) {
    EXPECT_EQ(SkillsUtils::GetPackageValue({5}), "0");  // no fish at the sea point
    SetFish(3, MoneyUnit::Zero);
    EXPECT_EQ(SkillsUtils::GetPackageValue({}), "0");
    core::PlayerPrefsUtils::SetInt(core::Key::nowPoint, 9);
    EXPECT_EQ(SkillsUtils::GetPackageValue({5}), "0");
}

TEST_F(SkillsUtilsTest, OfflineRevenueIsOneFishPerThreePointSixSeconds) {
    SetFish(1, MoneyUnit::Zero);
    // The argument is in hours: 3600 seconds ÷ 3.6 is 1000 fish, here worth 1 each, and a quarter
    // of an hour brings 250.
    EXPECT_EQ(SkillsUtils::GetOfflineRevenue(1.0f), Money(1000));
    EXPECT_EQ(SkillsUtils::GetOfflineRevenue(0.25f), Money(250));
    // The income kinds and the wheel act on the fish and again on the total.
    AddBoatSkill(Entry(SkillType::AllIncomeAdd, SkillValueUnit::Double, 1), 1);
    SetWheel(3);
    // The fish is worth 1 × 2 × 3 = 6, a thousand of them 6000, and the same two factors on the
    // total make 36000.
    EXPECT_EQ(SkillsUtils::GetOfflineRevenue(1.0f), Money(1 * 2 * 3 * 1000 * 2 * 3));
}

// --- prices ---------------------------------------------------------------------------------

TEST_F(SkillsUtilsTest, TheBoatPriceDropsTheFractionBeforeTheReduction) {
    // Levels count from 1, so level 1 reads the first price in the list and level 2 is already
    // past a list of one.
    Model().boatData.boatLevel = 1;
    Model().boatData.moneySpend = {{1.5f, MoneyUnit::Mil}};
    EXPECT_EQ(SkillsUtils::GetBoatUpgradeMoney(), Money(1000000));
    Totals().reduceBoatUpgradeCost = 0.1f;
    // 1.5 million is cut to 1 million and then reduced by a tenth. Reducing first would start from
    // 1.35 million instead.
    EXPECT_EQ(SkillsUtils::GetBoatUpgradeMoney(), Money(900000));
    Model().boatData.boatLevel = 2;  // past the list: no price
    EXPECT_EQ(SkillsUtils::GetBoatUpgradeMoney(), Money(0));
}

TEST_F(SkillsUtilsTest, SkillAndSeaPricesFollowTheirReductions) {
    // Two totals with similar names: reduceBoatUpgrade lowers the price of a skill,
    // reduceBoatUpgradeCost that of the boat. 1000 × (1 − 0.25) = 750.
    Totals().reduceBoatUpgrade = 0.25f;
    EXPECT_EQ(SkillsUtils::GetSkillUpgradeMoney(1000), Money(750));
    Totals().reduceDeepWaterCost = 0.5f;
    EXPECT_FLOAT_EQ(SkillsUtils::GetSeaMoney(), 8.5f);
}

// --- timings and counts -----------------------------------------------------------------------

TEST_F(SkillsUtilsTest, TimingsWithoutBonusesAreTheTuningConstants) {
    EXPECT_FLOAT_EQ(SkillsUtils::GetFishPerSecondTime(), 1.0f / 1.2f);
    EXPECT_FLOAT_EQ(SkillsUtils::GetIdleFishingTime(), 7.0f);
    EXPECT_EQ(SkillsUtils::GetShoalOfNum(), 200);
    EXPECT_FLOAT_EQ(SkillsUtils::GetShoalOfFishTime(), 300.0f);
    EXPECT_EQ(SkillsUtils::GetShoalFishDoubleMax(), 10);
}

TEST_F(SkillsUtilsTest, TimingsFollowTheirTotals) {
    Totals().fishNum = 1;
    Totals().idleFishingSpeed = 1;
    Totals().idleFishingDouble = 2;
    Totals().shoalOfFishNumDouble = 2;
    Totals().shoalOfFishScale = 50;
    Totals().reduceShoalOfFishSpawningTime = 2;
    Totals().shoalOfFishSizeDouble = 2.7f;
    // This flag sits on the manager, not in the totals, and halves the time between fish once
    // more: 1.2 × (1 + 1) = 2.4 fish per second, then ÷ 2.
    manager->isDoubleSeaFish = true;
    EXPECT_FLOAT_EQ(SkillsUtils::GetFishPerSecondTime(), 1.0f / 2.4f / 2.0f);
    EXPECT_FLOAT_EQ(SkillsUtils::GetIdleFishingTime(), 1.75f);
    EXPECT_EQ(SkillsUtils::GetShoalOfNum(), 500);
    EXPECT_FLOAT_EQ(SkillsUtils::GetShoalOfFishTime(), 100.0f);
    // The bonus of 2.7 counts as 2 whole steps on top of the base of 10; rounding it would give
    // 13.
    EXPECT_EQ(SkillsUtils::GetShoalFishDoubleMax(), 12);
}

TEST_F(SkillsUtilsTest, ComboStepsCountWholeGroupsOfShoalFish) {
    // The step is 1 plus the whole groups of ten: 25 fish hold two groups and give 3, and 9 fish
    // hold none and give 1.
    for (const auto& [fish, step] : {std::pair{0, 1}, {9, 1}, {10, 2}, {25, 3}, {99, 10}}) {
        EXPECT_EQ(SkillsUtils::GetShoalOfFishDoubleNum(fish), step) << fish << " fish";
    }
    // 5.9 counts as 5, so a group is 10 − 5 = 5 fish and 25 fish give 5 + 1 = 6.
    Totals().reduceShoalOfFishSizeDoubleFishNum = 5.9f;  // groups of 5
    EXPECT_EQ(SkillsUtils::GetShoalOfFishDoubleNum(25), 6);
    // A reduction of 10 leaves groups of 0 fish, which must not reach the division.
    Totals().reduceShoalOfFishSizeDoubleFishNum = 10;  // no divisor: the step stays 1
    EXPECT_EQ(SkillsUtils::GetShoalOfFishDoubleNum(25), 1);
}

TEST_F(SkillsUtilsTest, FishExperienceIsOnePointPerHundredFishBeforeBonuses) {
    EXPECT_EQ(SkillsUtils::GetHowManyFishALittleExperience(250), 2);
    EXPECT_EQ(SkillsUtils::GetHowManyFishALittleExperience(99), 0);
    Totals().fishingExperience = 1;  // 50 fish per point
    EXPECT_EQ(SkillsUtils::GetHowManyFishALittleExperience(250), 5);
    // fishingExperience is still 1 from above, so both totals act together: 250 ÷ 25 = 10.
    Totals().fishingExperienceDouble = 3;  // 25 fish per point
    EXPECT_EQ(SkillsUtils::GetHowManyFishALittleExperience(250), 10);
}

TEST_F(SkillsUtilsTest, ABossHitIsRaisedByTheDamageBonusAndDoubledOnACrit) {
    Totals().addBossDamage = 0.5f;
    // A chance of 1 makes the crit certain and the −1 further down rules it out, so the result
    // does not hang on the random roll. 10 × 1.5 = 15, and a crit doubles it to 30.
    Totals().addBossCirtProbability = 1.0f;
    const progression::BossDamage crit = SkillsUtils::GetBossDamage(10);
    EXPECT_TRUE(crit.isCrit);
    EXPECT_EQ(crit.damage, 30);
    Totals().addBossCirtProbability = -1.0f;
    const progression::BossDamage plain = SkillsUtils::GetBossDamage(10);
    EXPECT_FALSE(plain.isCrit);
    EXPECT_EQ(plain.damage, 15);
}

TEST_F(SkillsUtilsTest, DamagedTotalsNeverOverflowTheIntegerResults) {
    Totals().addBossDamage = 1e30f;
    Totals().addBossCirtProbability = 1.0f;
    // Converting a float outside the range of int is undefined in C++, so a huge product has to
    // stop at the largest int. NaN has no nearest value and gives 0 below.
    EXPECT_EQ(SkillsUtils::GetBossDamage(10).damage, std::numeric_limits<int>::max());
    Totals().shoalOfFishScale = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(SkillsUtils::GetShoalOfNum(), 0);
}

TEST(SkillsUtilsWithoutAGame, ReadsAnEmptyModelWithoutBonuses) {
    // A plain TEST builds no fixture, so no manager should exist. The assertion ends the test if
    // one is still registered, since the values below would then come from its model.
    ASSERT_EQ(core::GameManager::instance, nullptr);
    EXPECT_EQ(SkillsUtils::CalculateBonus(1000, SkillType::FishValue), Money(1000));
    EXPECT_EQ(SkillsUtils::GetFishActualValue(2, MoneyUnit::Zero, false), Money(2));
    EXPECT_FLOAT_EQ(SkillsUtils::GetIdleFishingTime(), 7.0f);
}

}  // namespace
