// The VIP level, the tree and its reset on the real main screen with the shipped content,
// and the rules of the tree on small hand-made records.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "core/language/LanguageData.h"
#include "core/prefs/Key.h"
#include "core/prefs/PlayerPrefsUtils.h"
#include "core/save/GameDataUtils.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "progression/VipManager.h"
#include "progression/VipTree.h"
#include "tests/support/ShippedGameFixture.h"
#include "ui/UiManager.h"

namespace {

using progression::VipSkillState;

// Every total of two Additions, field by field (sums taken in another order may differ in
// the last bit).
void ExpectSameTotals(const core::Addition& found, const core::Addition& expected) {
    std::vector<float> a, b;
    core::Addition::Fields(found, [&a](const char*, const float& v) { a.push_back(v); });
    core::Addition::Fields(expected, [&b](const char*, const float& v) { b.push_back(v); });
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t k = 0; k < a.size(); ++k) EXPECT_NEAR(a[k], b[k], 1e-5f) << "total " << k;
}

// The whole game on the shipped content and the real main screen; frames by hand.
class VipGame : public testsupport::ShippedGameFixture {
  protected:
    // Starts the game; `save` (when given) is written as the save file first.
    void Start(const core::GameData* save = nullptr, int diamonds = 0) {
        if (save) {
            ASSERT_TRUE(core::GameDataUtils::SaveGameData(*save));
        }
        core::PlayerPrefsUtils::SetInt(core::Key::diamond, diamonds);
        BeginGame();
    }

    static core::GameData Shipped() { return core::GameDataUtils::LoadStartGameData(); }

    progression::VipManager& Vip() { return game_->Get<progression::VipManager>(); }
    core::VipData& Data() { return Vip().Data(); }
    core::Addition& Totals() { return game_->Get<core::GameManager>().gameData.boatData.addition; }
    // What a rebuild of the totals from the model gives.
    core::Addition Rebuilt() {
        const core::Addition now = Totals();
        game_->Get<core::GameManager>().ClearBoatSkillsAddition();
        core::Addition rebuilt = Totals();
        Totals() = now;
        return rebuilt;
    }
    void GainLevels(int levels) {
        for (int n = 0; n < levels; ++n) Vip().AddVipExperienceValue(100);
    }

    std::string TextAt(engine::Node* base, const char* path) {
        engine::Node* node = base ? base->Find(path) : nullptr;
        auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    engine::Node* SkillNode(int i, int j) {
        return Vip()
            .SkillTree()
            ->Child(static_cast<std::size_t>(i))
            ->Find("skill" + std::to_string(j));
    }
};

TEST_F(VipGame, ALevelBringsAPointAndTheRewardsOfExactlyThatLevelOnce) {
    Start();
    Data().experienceValue = 95;
    Vip().AddVipExperienceValue(10);
    EXPECT_EQ(Data().vipLevel, 1);
    EXPECT_EQ(Data().skillsCount, 1);
    EXPECT_EQ(Data().experienceValue, 5);
    // Level 1's reward is 10 % more fish; level 2's is not there yet.
    EXPECT_FLOAT_EQ(Totals().fishNum, 0.1f);
    EXPECT_FLOAT_EQ(Totals().leaveTime, 0.0f);
    Vip().AddVipExperienceValue(94);
    EXPECT_EQ(Data().vipLevel, 1) << "99 points are not a level";
    Vip().AddVipExperienceValue(1);
    EXPECT_EQ(Data().vipLevel, 2);
    EXPECT_FLOAT_EQ(Totals().fishNum, 0.1f) << "level 1's reward is not added again";
    EXPECT_FLOAT_EQ(Totals().leaveTime, 2.0f);
    ExpectSameTotals(Totals(), Rebuilt());

    // The VIP button and the panel header show it.
    engine::Node* button = Vip().Vip();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(TextAt(button, "levelNum/levelText"), "2");
    EXPECT_TRUE(button->Find("badge")->IsActiveSelf());
    EXPECT_EQ(TextAt(button, "badge/num"), "2");
    EXPECT_EQ(TextAt(button, "progressBg/expText"), "0/100");
    const core::LanguageData* texts = core::CurrentTexts();
    EXPECT_EQ(TextAt(Vip().VipContent(), "body/header/levelText"),
              (texts ? texts->levelText : std::string()) + "2");
    EXPECT_EQ(TextAt(Vip().VipContent(), "body/header/points/pointsText"), "2");
}

TEST_F(VipGame, PastTheLastLevelRewardLevelsStillBringPointsAndNothingElse) {
    Start();
    const int last = Data().vipLevelSkillsList.back().needVipLevel;
    GainLevels(last);
    const core::Addition atLast = Totals();
    GainLevels(3);
    EXPECT_EQ(Data().vipLevel, last + 3);
    EXPECT_EQ(Data().skillsCount, last + 3);
    ExpectSameTotals(Totals(), atLast);
    // Every entry of the level list is lit.
    engine::Node* list = Vip().LevelList();
    ASSERT_EQ(list->ChildCount(), Data().vipLevelSkillsList.size());
    const engine::Color lit = list->Child(0)->Find("bg")->GetComponent<engine::Image>()->color;
    for (std::size_t k = 0; k < list->ChildCount(); ++k) {
        EXPECT_EQ(list->Child(k)->Find("bg")->GetComponent<engine::Image>()->color, lit) << k;
    }
}

TEST_F(VipGame, PointsBuyARootSkillButNotOneWhosePrerequisiteHasNoLevel) {
    Start();
    GainLevels(3);
    // Row 1, column 0 needs (0, 0), which has no level: refused with three points to spare.
    EXPECT_EQ(progression::GetVipSkillState(Data(), 1, 0), VipSkillState::Locked);
    EXPECT_FALSE(Vip().UpgradeVipSkills(nullptr, 1, 0));
    EXPECT_EQ(Data().skillsCount, 3);
    EXPECT_EQ(Data().vipSkillsDataContent[1].vipSkillsData[0].skillLevel, 0);

    EXPECT_EQ(progression::GetVipSkillState(Data(), 0, 0), VipSkillState::CanLearn);
    EXPECT_TRUE(Vip().UpgradeVipSkills(nullptr, 0, 0));
    EXPECT_EQ(Data().skillsCount, 2);
    EXPECT_EQ(progression::GetVipSkillState(Data(), 0, 0), VipSkillState::Learned);
    EXPECT_EQ(progression::GetVipSkillState(Data(), 1, 0), VipSkillState::CanLearn);
    EXPECT_TRUE(Vip().UpgradeVipSkills(nullptr, 1, 0));
    ExpectSameTotals(Totals(), Rebuilt());

    // The nodes: (0, 0) shows its level and no lock; the link into (1, 0) is lit, the link
    // into (1, 1) (prerequisite (0, 1), no level) is not.
    engine::Node* learned = SkillNode(0, 0);
    EXPECT_FALSE(learned->Find("lock")->IsActiveSelf());
    EXPECT_EQ(TextAt(learned, "count/countText"), "1/5");
    EXPECT_TRUE(SkillNode(0, 1)->Find("lock")->IsActiveSelf());
    ASSERT_GE(Vip().lineContent.size(), 1u);
    const engine::Color active = Vip().lineContent[0][0]->GetComponent<engine::Image>()->color;
    const engine::Color inactive = Vip().lineContent[0][1]->GetComponent<engine::Image>()->color;
    EXPECT_NE(active, inactive);
}

TEST_F(VipGame, TheSkillPopUpEnablesItsButtonOnlyWhenThePurchaseWouldGoThrough) {
    Start();
    GainLevels(1);
    engine::Node* panel = Vip().VipSkillPanel();
    ASSERT_NE(panel, nullptr);
    auto upgrade = [&] { return panel->Find("body/upgrade")->GetComponent<engine::Button>(); };

    Vip().SetVipSkillsDetailsData(panel, 1, 0);  // prerequisite without a level
    EXPECT_FALSE(upgrade()->interactable);
    Vip().SetVipSkillsDetailsData(panel, 0, 0);
    EXPECT_TRUE(upgrade()->interactable);
    EXPECT_EQ(TextAt(panel, "header/title"), "More Fish");
    EXPECT_EQ(TextAt(panel, "body/levelText"), "0/5");

    // The button buys through the pop-up and fills it again.
    ASSERT_TRUE(upgrade()->Click());
    EXPECT_EQ(TextAt(panel, "body/levelText"), "1/5");
    EXPECT_FALSE(upgrade()->interactable) << "no point left";
    EXPECT_EQ(Data().skillsCount, 0);

    // At the top the button is off and shows its max mark.
    Data().vipSkillsDataContent[0].vipSkillsData[0].skillLevel = 5;
    Data().skillsCount = 4;
    Vip().SetVipSkillsDetailsData(panel, 0, 0);
    EXPECT_FALSE(upgrade()->interactable);
    EXPECT_TRUE(panel->Find("body/upgrade/max")->IsActiveSelf());
    EXPECT_FALSE(Vip().UpgradeVipSkills(panel, 0, 0));
    EXPECT_EQ(Data().skillsCount, 4);
}

TEST_F(VipGame, TheLevelPopUpShowsATotalOfZeroForALevelNotReached) {
    Start();
    GainLevels(1);
    engine::Node* panel = Vip().VipLevelPanel();
    Vip().SetVipLevelDetailsData(panel, 0);  // level 1, reached: 10 % more fish
    EXPECT_NE(TextAt(panel, "body/lines/line0").find("(+10%)"), std::string::npos)
        << TextAt(panel, "body/lines/line0");
    Vip().SetVipLevelDetailsData(panel, 9);  // level 10, two entries, both still ahead
    EXPECT_EQ(TextAt(panel, "header/title"), "Sea Sage");
    EXPECT_NE(TextAt(panel, "body/lines/line0").find("(0)"), std::string::npos)
        << TextAt(panel, "body/lines/line0");
    EXPECT_NE(TextAt(panel, "body/lines/line1").find("(+0"), std::string::npos)
        << TextAt(panel, "body/lines/line1");
    // Back to a one-entry level: the second line hides.
    Vip().SetVipLevelDetailsData(panel, 0);
    EXPECT_FALSE(panel->Find("body/lines/line1")->IsActiveSelf());
}

// The pop-ups name skills and levels in the player's language: the tree's skills row
// by row, the content's own name where the table has none.
TEST_F(VipGame, PopUpTitlesComeFromTheLanguageTableRowByRow) {
    Start();
    core::LanguageManager language([] { return std::string("English"); });
    core::LanguageData& texts = language.languageData;
    texts.vipSkillName.clear();
    for (int i = 0; i < 15; ++i) texts.vipSkillName.push_back("skill" + std::to_string(i));
    texts.vipLevelName = {"first", ""};
    engine::Node* skill = Vip().VipSkillPanel();
    engine::Node* level = Vip().VipLevelPanel();
    ASSERT_NE(skill, nullptr);
    ASSERT_NE(level, nullptr);

    Vip().SetVipSkillsDetailsData(skill, 1, 2);
    EXPECT_EQ(TextAt(skill, "header/title"), "skill5");
    Vip().SetVipLevelDetailsData(level, 0);
    EXPECT_EQ(TextAt(level, "header/title"), "first");
    Vip().SetVipLevelDetailsData(level, 1);  // an empty entry
    EXPECT_EQ(TextAt(level, "header/title"), Data().vipLevelSkillsList[1].name);
    Vip().SetVipLevelDetailsData(level, 9);  // past the table's list
    EXPECT_EQ(TextAt(level, "header/title"), "Sea Sage");
}

TEST_F(VipGame, AResetForDiamondsGivesBackEveryPointAndTakesTheTreeOutOfTheTotals) {
    Start(nullptr, 60);
    GainLevels(4);
    const core::Addition levelsOnly = Totals();
    ASSERT_TRUE(Vip().UpgradeVipSkills(nullptr, 0, 0));
    ASSERT_TRUE(Vip().UpgradeVipSkills(nullptr, 0, 0));
    ASSERT_TRUE(Vip().UpgradeVipSkills(nullptr, 0, 1));
    ASSERT_EQ(Data().skillsCount, 1);

    EXPECT_TRUE(Vip().ResetVipData());
    EXPECT_EQ(Data().skillsCount, 4);
    EXPECT_EQ(Data().vipLevel, 4);
    EXPECT_EQ(progression::SpentVipPoints(Data()), 0);
    EXPECT_EQ(game_->Get<core::GameManager>().GetDiamondsNum(), 10);
    ExpectSameTotals(Totals(), levelsOnly);

    // Ten diamonds do not pay for another: nothing changes.
    ASSERT_TRUE(Vip().UpgradeVipSkills(nullptr, 0, 0));
    EXPECT_FALSE(Vip().ResetVipData());
    EXPECT_EQ(Data().skillsCount, 3);
    EXPECT_EQ(game_->Get<core::GameManager>().GetDiamondsNum(), 10);
}

TEST_F(VipGame, ADamagedVipRecordIsMendedFromTheShippedTreeKeepingItsLevels) {
    core::GameData save = Shipped();
    core::VipData& vip = save.vipData;
    vip.vipLevel = 3;
    vip.experienceValue = 340;
    vip.skillsCount = -7;
    vip.upgradeNeedExperienceValue = 0;
    // A row the save damaged: an element that read as an empty record, with its level.
    core::VipSkills broken;
    broken.skillLevel = 2;
    vip.vipSkillsDataContent[0].vipSkillsData[1] = broken;
    vip.vipSkillsDataContent[0].vipSkillsData[0].skillLevel = 9;  // beyond its maximum of 5
    Start(&save);

    const core::VipData& mended = Data();
    EXPECT_EQ(mended.vipLevel, 3);
    EXPECT_EQ(mended.experienceValue, 99);
    EXPECT_EQ(mended.upgradeNeedExperienceValue, 100);
    ASSERT_EQ(mended.vipSkillsDataContent.size(), Shipped().vipData.vipSkillsDataContent.size());
    EXPECT_EQ(mended.vipSkillsDataContent[0].vipSkillsData[1].skillName, "Fast Anglers");
    EXPECT_EQ(mended.vipSkillsDataContent[0].vipSkillsData[1].skillLevel, 2);
    EXPECT_EQ(mended.vipSkillsDataContent[0].vipSkillsData[0].skillLevel, 5);
    EXPECT_EQ(mended.skillsCount, 0) << "3 earned, 7 spent: nothing left, never below 0";
    // The totals are those of the mended record, not of the damaged one.
    ExpectSameTotals(Totals(), Rebuilt());
    EXPECT_EQ(TextAt(Vip().VipContent(), "body/header/progress/progressText"), "99/100");
}

// --- the rules on hand-made records -------------------------------------------------------

core::VipSkills Skill(int p1, int p2, int need = 1, int level = 0, int maxLevel = 3) {
    core::VipSkills skill;
    skill.skillName = "s";
    skill.maxLevel = maxLevel;
    skill.upgradeNeed = need;
    skill.skillLevel = level;
    skill.prepositionSkillIndex1 = p1;
    skill.prepositionSkillIndex2 = p2;
    skill.skillData.skillType = core::SkillType::FishNum;
    skill.skillData.value = 1;
    return skill;
}

// Row 0: a root with a level and a root without; row 1: under each, one costing 2, and one
// whose prerequisite names no skill.
core::VipData SmallTree(int points) {
    core::VipData vip;
    vip.vipLevel = 5;
    vip.skillsCount = points;
    vip.upgradeNeedExperienceValue = 100;
    vip.vipSkillsDataContent.resize(2);
    vip.vipSkillsDataContent[0].vipSkillsData = {Skill(-1, -1, 1, 1), Skill(-1, -1, 1, 0)};
    vip.vipSkillsDataContent[1].vipSkillsData = {Skill(0, 0, 2), Skill(0, 1, 1), Skill(0, 7, 1),
                                                 Skill(-1, 1, 1)};
    return vip;
}

struct BuyCase {
    const char* name;
    int points, i, j;
    bool canBuy;
};

class VipBuyRule : public ::testing::TestWithParam<BuyCase> {};

TEST_P(VipBuyRule, DecidesAsTheButtonShows) {
    const BuyCase& c = GetParam();
    const core::VipData vip = SmallTree(c.points);
    EXPECT_EQ(progression::CanUpgradeVipSkill(vip, c.i, c.j), c.canBuy);
}

INSTANTIATE_TEST_SUITE_P(Cases, VipBuyRule,
                         ::testing::Values(BuyCase{"RootWithAPoint", 1, 0, 1, true},
                                           BuyCase{"RootWithoutPoints", 0, 0, 1, false},
                                           BuyCase{"PrerequisiteMetAndPaid", 2, 1, 0, true},
                                           BuyCase{"PrerequisiteMetOnePointShort", 1, 1, 0, false},
                                           BuyCase{"PrerequisiteWithoutALevel", 9, 1, 1, false},
                                           BuyCase{"PrerequisiteNamesNoSkill", 9, 1, 2, false},
                                           BuyCase{"HalfAPrerequisite", 9, 1, 3, false},
                                           BuyCase{"NoSuchSkill", 9, 2, 0, false},
                                           BuyCase{"NegativePlace", 9, -1, 0, false}),
                         [](const ::testing::TestParamInfo<BuyCase>& test) {
                             return std::string(test.param.name);
                         });

TEST(VipTree, AtItsMaximumASkillIsNotForSaleButStillLearned) {
    core::VipData vip = SmallTree(9);
    vip.vipSkillsDataContent[0].vipSkillsData[0].skillLevel = 3;
    EXPECT_FALSE(progression::CanUpgradeVipSkill(vip, 0, 0));
    EXPECT_EQ(progression::GetVipSkillState(vip, 0, 0), VipSkillState::Learned);
}

TEST(VipTree, MendingLeavesASoundRecordAloneWhateverItsShape) {
    const core::VipData shipped = SmallTree(0);
    core::VipData own;
    own.vipLevel = 2;
    own.experienceValue = 40;
    own.skillsCount = 1;
    own.upgradeNeedExperienceValue = 100;
    own.vipSkillsDataContent.resize(1);
    own.vipSkillsDataContent[0].vipSkillsData = {Skill(-1, -1, 1, 1)};
    core::VipLevelSkill level;
    level.needVipLevel = 1;
    level.skills = {core::SkillData{}};
    own.vipLevelSkillsList = {level};
    const core::VipData before = own;
    EXPECT_TRUE(progression::MendVipData(own, &shipped).empty());
    EXPECT_EQ(own, before);
}

TEST(VipTree, WithoutShippedContentOnlyTheValuesAreMended) {
    core::VipData vip = SmallTree(-4);
    vip.vipLevel = -1;
    vip.vipSkillsDataContent[0].vipSkillsData[1].skillLevel = -2;
    EXPECT_FALSE(progression::MendVipData(vip, nullptr).empty());
    EXPECT_EQ(vip.vipLevel, 0);
    EXPECT_EQ(vip.skillsCount, 0);
    EXPECT_EQ(vip.vipSkillsDataContent[0].vipSkillsData[1].skillLevel, 0);
    EXPECT_EQ(vip.vipSkillsDataContent[1].vipSkillsData.size(), 4u) << "no skill is dropped";
}

}  // namespace
