// The equipment in a running "Game" scene with the real main screen: upgrades, equipping,
// the bonus totals, the slots and a damaged save.
#include <gtest/gtest.h>

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/language/LanguageData.h"
#include "core/save/GameDataUtils.h"
#include "engine/scene/Button.h"
#include "engine/scene/Text.h"
#include "progression/Calls.h"
#include "progression/GoodsManager.h"
#include "progression/GoodsRules.h"
#include "rewards/BoxManager.h"
#include "tests/rewards/BagFixture.h"
#include "ui/UiManager.h"

namespace {

using core::GoodsDetails;
using core::SkillType;

// Drives the equipment rules through the real GoodsManager and its upgrade panel. A test writes
// levels, copies and diamonds straight into the running game's data, picks a good with Choose,
// then calls UpgradeGood or EquipmentGood, which act on that choice. Results are read back from
// the goods list, the diamond count, the catch-value total and the panel's buttons. StartGame has
// to come before these helpers because they reach through the running game, and Choose has to
// follow an edit so that the panel is opened on the new values.
class EquipmentTest : public bag_test::BagFixture {
  protected:
    progression::GoodsManager& Goods() { return game_->Get<progression::GoodsManager>(); }
    std::vector<GoodsDetails>& List() { return Manager().gameData.goodsData.goodsList; }
    // AddDiamond takes a change, not a balance, so the difference is passed: with 50 held,
    // SetDiamonds(10) adds -40.
    void SetDiamonds(int diamonds) { Manager().AddDiamond(diamonds - Manager().GetDiamondsNum()); }
    // The total is a fraction while a skill entry holds percent: an entry of 5.0 on a worn good of
    // level 3 adds 0.15.
    float FishValue() { return *Manager().GetAddition().Total(SkillType::FishValue); }
    // Opens the good panel for a good of the goods list, as a tap on its entry would.
    void Choose(int goodIndex) {
        // The tests edit the goods list directly, so InitData runs before the index lists are
        // searched.
        Goods().InitData();
        const auto& list = List()[static_cast<std::size_t>(goodIndex)].isEquipment
                               ? Goods().equipmentData
                               : Goods().bagData;
        // Both lists hold indexes into the goods list, but the listener wants the position within
        // the list: if list[2] is 5, good 5 is chosen by passing 2.
        for (std::size_t p = 0; p < list.size(); ++p) {
            if (list[p] == goodIndex) {
                Goods().ClickGoodsItemListener(
                    static_cast<int>(p), List()[static_cast<std::size_t>(goodIndex)].isEquipment);
            }
        }
        // A good found in neither list gets no click, which leaves chooseGood as it was. A fatal
        // assertion here ends only this helper, not the calling test.
        ASSERT_EQ(Goods().chooseGood, goodIndex);
    }
    engine::Node* PanelPart(const char* path) {
        engine::Node* panel = game_->Get<ui::UiManager>().Find("upgradeGoodPanel");
        return panel ? panel->Find(path) : nullptr;
    }
    // A missing node or button also reads as disabled. The first test expects true for the upgrade
    // button's path, which ties that path to a real button.
    bool Enabled(const char* path) {
        engine::Node* node = PanelPart(path);
        auto* button = node ? node->GetComponent<engine::Button>() : nullptr;
        return button && button->interactable;
    }
};

// The step from level 1 to 2 costs 2 copies and 4 diamonds, so 3 copies become 1 and 10 diamonds
// become 6.
TEST_F(EquipmentTest, AnUpgradeUsesCopiesAndDiamondsAndIsSaved) {
    StartGame();
    List()[0].level = 1;
    List()[0].num = 3;
    SetDiamonds(10);
    Choose(0);
    EXPECT_TRUE(Enabled("content/body/upgradeGood"));
    Goods().UpgradeGood();
    EXPECT_EQ(List()[0].level, 2);
    EXPECT_EQ(List()[0].num, 1);
    EXPECT_EQ(Manager().GetDiamondsNum(), 6);
    // The next level needs 4 copies and 8 diamonds: the button closes.
    EXPECT_FALSE(Enabled("content/body/upgradeGood"));
    // Loaded through GameDataUtils instead of read from the running game, so the new level must
    // already have reached the save.
    EXPECT_EQ(core::GameDataUtils::LoadStartGameData().goodsData.goodsList[0].level, 2);
}

TEST_F(EquipmentTest, AnUpgradeShortOfCopiesOrDiamondsChangesNothing) {
    StartGame();
    struct Case {
        int num;
        int diamonds;
    };
    // Each case lacks one thing only, first a copy, then a diamond, so neither check can hide
    // behind the other.
    for (const Case c : {Case{1, 100}, Case{2, 3}}) {  // level 1 needs 2 copies and 4 diamonds
        List()[1].level = 1;
        List()[1].num = c.num;
        SetDiamonds(c.diamonds);
        Choose(1);
        EXPECT_FALSE(Enabled("content/body/upgradeGood"));
        // Called directly although the button is disabled: the method itself has to refuse.
        Goods().UpgradeGood();
        EXPECT_EQ(List()[1].level, 1);
        EXPECT_EQ(List()[1].num, c.num);
        EXPECT_EQ(Manager().GetDiamondsNum(), c.diamonds);
    }
}

TEST_F(EquipmentTest, AGoodAtTheTopLevelShowsMaxAndGoesNoHigher) {
    StartGame();
    List()[3].level = progression::goods::kTopLevel;
    // Copies and diamonds are plentiful, so only the level can stop the upgrade. 1 << 30 still
    // fits an int.
    List()[3].num = 1 << 30;
    SetDiamonds(1 << 30);
    Choose(3);
    EXPECT_FALSE(Enabled("content/body/upgradeGood"));
    auto* caption = PanelPart("content/body/upgradeGood/label")->GetComponent<engine::Text>();
    EXPECT_EQ(caption->text, progression::calls::Texts().max);
    Goods().UpgradeGood();
    EXPECT_EQ(List()[3].level, progression::goods::kTopLevel);
    EXPECT_EQ(Manager().GetDiamondsNum(), 1 << 30);
}

TEST_F(EquipmentTest, EquippingAddsEveryLevelAndTakingOffRemovesIt) {
    StartGame();
    // Good 0 carries one 5 % catch-value entry.
    ASSERT_EQ(List()[0].skills.size(), 1u);
    ASSERT_EQ(List()[0].skills[0].skillType, SkillType::FishValue);
    ASSERT_FLOAT_EQ(List()[0].skills[0].value, 5.0f);
    // At level 3 the 5 % entry counts three times, 0.15. The 8 copies, with the 16 diamonds set
    // later, cover the step to level 4.
    List()[0].level = 3;
    List()[0].num = 8;
    const float before = FishValue();
    Choose(0);
    Goods().EquipmentGood();
    EXPECT_TRUE(List()[0].isEquipment);
    EXPECT_NEAR(FishValue() - before, 0.15f, 1e-5f);

    // An upgrade of the worn good adds one level's worth.
    SetDiamonds(16);
    // Chosen again because the good is now worn and has to be found in equipmentData instead of
    // bagData.
    Choose(0);
    Goods().UpgradeGood();
    EXPECT_EQ(List()[0].level, 4);
    EXPECT_NEAR(FishValue() - before, 0.20f, 1e-5f);

    Choose(0);
    // The same call that put the good on takes it off when it is already worn, and all four levels
    // must leave the total, not just the three it was put on with.
    Goods().EquipmentGood();
    EXPECT_FALSE(List()[0].isEquipment);
    EXPECT_NEAR(FishValue(), before, 1e-5f);

    // The rebuild of the totals agrees with the running sums.
    Manager().ClearBoatSkillsAddition();
    EXPECT_NEAR(FishValue(), before, 1e-5f);
}

TEST_F(EquipmentTest, AnUnwornUpgradeChangesNoTotal) {
    StartGame();
    List()[0].level = 3;
    List()[0].num = 8;
    SetDiamonds(16);
    const float before = FishValue();
    Choose(0);
    Goods().UpgradeGood();
    EXPECT_EQ(List()[0].level, 4);
    // Compared without the wider tolerance used for worn goods, since nothing should have been
    // added to or taken from the sum.
    EXPECT_FLOAT_EQ(FishValue(), before);
}

TEST_F(EquipmentTest, WithEverySlotTakenANewGoodIsRefusedButAWornOneComesOff) {
    StartGame();
    const int slots = Goods().SlotCount();
    ASSERT_GT(slots, 0);
    ASSERT_GT(static_cast<int>(List().size()), slots);
    // A good of level 0 cannot be worn, so each one gets a level before the slots are filled.
    for (auto& good : List()) good.level = 1;
    for (int i = 0; i < slots; ++i) {
        Choose(i);
        Goods().EquipmentGood();
    }
    ASSERT_EQ(static_cast<int>(Goods().equipmentData.size()), slots);
    const float full = FishValue();
    // Goods 0 to slots - 1 are worn by now, which makes the good at index slots the first one left
    // over.
    Choose(slots);
    Goods().EquipmentGood();
    EXPECT_FALSE(List()[static_cast<std::size_t>(slots)].isEquipment);
    EXPECT_FLOAT_EQ(FishValue(), full);
    Advance(0.5f);  // the slots-full message follows the panel's closing
    EXPECT_TRUE(game_->Get<ui::UiManager>().Find("upgradeGoodMask")->IsActiveSelf());

    // The slot limit applies to putting on only; otherwise a full set could never be changed.
    Choose(0);
    Goods().EquipmentGood();
    EXPECT_FALSE(List()[0].isEquipment);
    EXPECT_EQ(static_cast<int>(Goods().equipmentData.size()), slots - 1);
}

TEST_F(EquipmentTest, AGoodWithoutALevelCannotBeWorn) {
    StartGame();
    List()[2].level = 0;
    // Holding a copy is not enough, the level decides.
    List()[2].num = 1;
    Choose(2);
    EXPECT_FALSE(Enabled("content/body/equipGood"));
    Goods().EquipmentGood();
    EXPECT_FALSE(List()[2].isEquipment);
}

TEST_F(EquipmentTest, TheMainScreenStripShowsOnlyWhileSomethingIsWorn) {
    StartGame();
    engine::Node* strip = Goods().topEquipmentContent.Get();
    ASSERT_NE(strip, nullptr);
    Goods().InitData();
    EXPECT_FALSE(strip->IsActiveSelf());
    List()[5].level = 1;
    Choose(5);
    Goods().EquipmentGood();
    EXPECT_TRUE(strip->IsActiveSelf());
    // One worn good lights the first entry of the strip and leaves the second hidden.
    EXPECT_TRUE(strip->Child(0)->IsActiveSelf());
    EXPECT_FALSE(strip->Child(1)->IsActiveSelf());
    Choose(5);
    Goods().EquipmentGood();
    EXPECT_FALSE(strip->IsActiveSelf());
}

TEST_F(EquipmentTest, ADamagedGoodsRecordInTheSaveIsMendedAndKeepsWhatWasGood) {
    {
        // The save is altered before StartGame, because the game reads it while starting.
        core::GameData saved = core::GameDataUtils::LoadStartGameData();
        auto& goods = saved.goodsData.goodsList;
        // Three damages at once: a list cut to 3 goods that must grow back to 12, a negative count
        // that becomes 0, and a level past the top that is lowered to it. Good 0 is valid and must
        // come through unchanged.
        goods.resize(3);
        goods[0].level = 2;
        goods[0].num = 5;
        goods[0].isEquipment = true;
        goods[1].num = -40;
        goods[2].level = 1000;
        ASSERT_TRUE(core::GameDataUtils::SaveGameData(saved));
    }
    StartGame();
    ASSERT_EQ(List().size(), 12u);
    EXPECT_EQ(List()[0].level, 2);
    EXPECT_EQ(List()[0].num, 5);
    EXPECT_TRUE(List()[0].isEquipment);
    EXPECT_EQ(List()[1].num, 0);
    EXPECT_EQ(List()[2].level, progression::goods::kTopLevel);
    // The worn good counts in the totals from the start: 2 levels of 5 %.
    const float worn = FishValue();
    Choose(0);
    Goods().EquipmentGood();
    EXPECT_NEAR(worn - FishValue(), 0.10f, 1e-5f);
    // A box can draw from every group again.
    game_->Get<rewards::BoxManager>().ShowOpenBoxPanelNoDiamond(2);
    EXPECT_EQ(game_->Get<rewards::BoxManager>().rewardNum, 40);
}

}  // namespace
