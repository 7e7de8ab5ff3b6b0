#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "progression/GoodsRules.h"

namespace {

using core::GoodsDetails;
using namespace progression::goods;

GoodsDetails GoodOf(int level, int num, bool equipped = false) {
    GoodsDetails good;
    good.level = level;
    good.num = num;
    good.isEquipment = equipped;
    return good;
}

// level -> copies used up, diamonds paid for the next level
class UpgradeCostTest : public ::testing::TestWithParam<std::tuple<int, int, int>> {};

TEST_P(UpgradeCostTest, EachLevelDoublesCopiesAndPrice) {
    const auto [level, copies, price] = GetParam();
    EXPECT_EQ(CopiesNeeded(level), copies);
    EXPECT_EQ(UpgradePrice(level), price);
}

INSTANTIATE_TEST_SUITE_P(Levels, UpgradeCostTest,
                         ::testing::Values(std::make_tuple(0, 1, 2), std::make_tuple(1, 2, 4),
                                           std::make_tuple(2, 4, 8), std::make_tuple(3, 8, 16),
                                           // The last step still counts in an int.
                                           std::make_tuple(29, 1 << 29, 1 << 30),
                                           // At and past the top, and below 0: no next level.
                                           std::make_tuple(kTopLevel, 0, 0),
                                           std::make_tuple(kTopLevel + 5, 0, 0),
                                           std::make_tuple(-1, 0, 0)));

// level, copies, diamonds -> whether the upgrade is open
class CanUpgradeTest : public ::testing::TestWithParam<std::tuple<int, int, int, bool>> {};

TEST_P(CanUpgradeTest, NeedsCopiesAndDiamondsBelowTheTop) {
    const auto [level, num, diamonds, expected] = GetParam();
    EXPECT_EQ(CanUpgrade(GoodOf(level, num), diamonds), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CanUpgradeTest,
                         ::testing::Values(std::make_tuple(0, 1, 2,
                                                           true),  // the first level: 1 copy, 2
                                           std::make_tuple(0, 0, 100, false),  // not owned
                                           std::make_tuple(1, 3, 10, true),    //
                                           std::make_tuple(1, 1, 10, false),   // one copy short
                                           std::make_tuple(1, 2, 3, false),    // one diamond short
                                           std::make_tuple(1, 2, 4, true),     // exactly enough
                                           std::make_tuple(kTopLevel, 1 << 30, 1 << 30, false)));

TEST(GoodsRulesTest, OnlyAGoodWithALevelCanBeEquipped) {
    EXPECT_FALSE(CanEquip(GoodOf(0, 5)));
    EXPECT_TRUE(CanEquip(GoodOf(1, 0)));
}

TEST(GoodsRulesTest, ADamagedListIsMendedWithoutLosingGoodValues) {
    std::vector<GoodsDetails> shipped(4);
    for (int i = 0; i < 4; ++i) shipped[static_cast<std::size_t>(i)].picIndex = i;
    std::vector<GoodsDetails> saved = {GoodOf(3, 7, true), GoodOf(-2, -5, false),
                                       GoodOf(kTopLevel + 40, 1, true)};
    saved[0].picIndex = 0;
    EXPECT_TRUE(RepairGoods(saved, shipped));
    ASSERT_EQ(saved.size(), 4u);
    EXPECT_EQ(saved[0], GoodOf(3, 7, true));  // untouched
    EXPECT_EQ(saved[1].level, 0);
    EXPECT_EQ(saved[1].num, 0);
    EXPECT_EQ(saved[2].level, kTopLevel);
    EXPECT_TRUE(saved[2].isEquipment);
    EXPECT_EQ(saved[3].picIndex, 3);  // the missing good comes from the shipped list

    // A good marked as worn at level 0 would hold a slot for ever: it is taken off.
    std::vector<GoodsDetails> stuck = {GoodOf(0, 2, true)};
    EXPECT_TRUE(RepairGoods(stuck, {}));
    EXPECT_FALSE(stuck[0].isEquipment);

    std::vector<GoodsDetails> intact = {GoodOf(2, 1, true), GoodOf(0, 0)};
    const std::vector<GoodsDetails> before = intact;
    EXPECT_FALSE(RepairGoods(intact, {GoodsDetails{}}));
    EXPECT_EQ(intact, before);
}

}  // namespace
