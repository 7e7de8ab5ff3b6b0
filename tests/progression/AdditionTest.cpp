// The bonus totals: entries summed per level from every source, and rebuilt from
// the model at each start.
#include <gtest/gtest.h>

#include "core/Game.h"
#include "core/GameManager.h"
#include "progression/GoodsManager.h"
#include "tests/core/game/GameFixture.h"
#include "tests/support/SkillEntry.h"

namespace {

using core::SkillData;
using core::SkillType;
using core::SkillValueUnit;

constexpr auto Entry = testsupport::SkillEntry;

// Gives each test a newly begun game. The manager pointer belongs to the fixture's current game,
// so after fixture.Restart() a test must use what Begin returns instead.
class AdditionTest : public ::testing::Test {
  protected:
    void SetUp() override { manager = &fixture.Begin(); }
    core::Addition& Totals() { return manager->gameData.boatData.addition; }

    gametest::GameFixture fixture;
    core::GameManager* manager = nullptr;
};

TEST_F(AdditionTest, APercentageEntryCountsAHundredthPerLevelAndOthersTheirValue) {
    // The units differ in scale: 5 percent at level 3 adds 5 / 100 * 3 = 0.15, a plain value adds
    // 5 * 3 = 15, and a time of 2 at level 1 adds 2.
    manager->AddSkillValue(Entry(SkillType::FishValue, SkillValueUnit::Percentage, 5), 3, true);
    manager->AddSkillValue(Entry(SkillType::FishNum, SkillValueUnit::Value, 5), 3, true);
    manager->AddSkillValue(Entry(SkillType::LeaveTime, SkillValueUnit::Time, 2), 1, true);
    EXPECT_FLOAT_EQ(Totals().fishValue, 0.15f);
    EXPECT_FLOAT_EQ(Totals().fishNum, 15.0f);
    EXPECT_FLOAT_EQ(Totals().leaveTime, 2.0f);
}

TEST_F(AdditionTest, ANegativeLevelTakesBackExactlyWhatThePositiveOneGave) {
    const SkillData entry = Entry(SkillType::AllIncomeAdd, SkillValueUnit::Percentage, 1.1f);
    manager->AddSkillValue(entry, 7, true);
    manager->AddSkillValue(entry, -7, true);
    // Compared exactly and not within a tolerance. 1.1 has no exact binary form, so adding and
    // taking back must round alike or a small rest would stay in the total.
    EXPECT_EQ(Totals().allIncomeAdd, 0.0f);
}

TEST_F(AdditionTest, AKindOutsideTheEnumerationIsIgnored) {
    const core::Addition before = Totals();
    // The casts make values that no named kind has, one above the range and one below it. The
    // whole struct is compared, so a change to any total would show.
    manager->AddBoatAddition(static_cast<SkillType>(27), 5, false);
    manager->AddBoatAddition(static_cast<SkillType>(-1), 5, false);
    EXPECT_EQ(Totals(), before);
}

TEST_F(AdditionTest, TheRebuildSumsEverySourceByItsOwnRule) {
    auto& data = manager->gameData;
    Totals().fishValue = 99;  // a stale saved total is discarded

    // Its level stays 0, so its large value of 100 would stand out if it were counted.
    core::BoatSkill unbought;
    unbought.skill = {Entry(SkillType::FishValue, SkillValueUnit::Value, 100)};
    core::BoatSkill bought;
    bought.level = 2;
    bought.skill = {Entry(SkillType::FishValue, SkillValueUnit::Value, 1)};
    data.boatData.boatSkills = {unbought, bought};

    // A member with a level counts whether or not it is in the hired list.
    core::MemberData member;
    member.level = 3;
    member.memberSkills = {Entry(SkillType::FishNum, SkillValueUnit::Value, 2)};
    core::MemberData idle;
    idle.memberSkills = {Entry(SkillType::FishNum, SkillValueUnit::Value, 50)};
    data.membersData.memberData = {member, idle};

    core::GoodsDetails worn;
    worn.level = 4;
    worn.isEquipment = true;
    worn.skills = {Entry(SkillType::AddBossDamage, SkillValueUnit::Percentage, 10)};
    // Differs from the worn item only in not being equipped, so a wrong sum would be 0.8 instead
    // of 0.4.
    core::GoodsDetails kept = worn;
    kept.isEquipment = false;
    // The worn item stands second, which is why the equipment list below must hold index 1.
    data.goodsData.goodsList = {kept, worn};

    core::VipSkills tree;
    tree.skillLevel = 2;
    tree.skillData = Entry(SkillType::LeaveTime, SkillValueUnit::Time, 1);
    core::VipSkillsDataContent row;
    row.vipSkillsData = {tree};
    data.vipData.vipSkillsDataContent = {row};
    core::VipLevelSkill reached;
    reached.needVipLevel = 2;
    reached.skills = {Entry(SkillType::IdleFishingMax, SkillValueUnit::Value, 1)};
    // The same entry one VIP level out of reach. Counting it too would give 2 instead of 1.
    core::VipLevelSkill ahead = reached;
    ahead.needVipLevel = 3;
    data.vipData.vipLevelSkillsList = {reached, ahead};
    data.vipData.vipLevel = 2;

    manager->ClearBoatSkillsAddition();
    // Each sum is value times level: 1 * 2 for the bought skill, 2 * 3 for the member, 10 percent
    // * 4 for the worn item and 1 * 2 for the skill tree. The reached VIP level adds its value of
    // 1 once.
    EXPECT_FLOAT_EQ(Totals().fishValue, 2.0f);
    EXPECT_FLOAT_EQ(Totals().fishNum, 6.0f);
    EXPECT_FLOAT_EQ(Totals().addBossDamage, 0.4f);
    EXPECT_FLOAT_EQ(Totals().leaveTime, 2.0f);
    EXPECT_FLOAT_EQ(Totals().idleFishingMax, 1.0f);
    EXPECT_EQ(fixture.game->Get<progression::GoodsManager>().equipmentData, std::vector<int>{1});
}

TEST_F(AdditionTest, TheStartRebuildsTheTotalsFromTheSavedModel) {
    manager->gameData.boatData.addition.fishNum = 40;  // saved, then discarded
    core::BoatSkill bought;
    bought.level = 1;
    bought.skill = {Entry(SkillType::AddMoneyPerSecond, SkillValueUnit::Value, 3)};
    manager->gameData.boatData.boatSkills = {bought};
    manager->SaveGameData();
    fixture.Restart();
    // The old pointer belongs to the game before the restart, so the totals are read through the
    // new one.
    core::GameManager& restarted = fixture.Begin();
    EXPECT_FLOAT_EQ(restarted.GetAddition().addMoneyPerSecond, 3.0f);
    EXPECT_FLOAT_EQ(restarted.GetAddition().fishNum, 0.0f);
}

}  // namespace
