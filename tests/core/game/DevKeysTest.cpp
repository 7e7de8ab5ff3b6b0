// The development keys: harmless in a player's run, working with --dev.
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/prefs/Key.h"
#include "core/prefs/PlayerPrefsUtils.h"
#include "core/save/GameDataUtils.h"
#include "engine/storage/PreferenceStore.h"
#include "tests/core/game/GameFixture.h"

namespace {

using core::Key;
using core::Money;
using core::PlayerPrefsUtils;

class DevKeysTest : public ::testing::Test {
  protected:
    void Press(const char* key) {
        // The key is queued before the frame because Frame begins the input frame and then updates
        // the game, so the press is seen in that same step.
        fixture.keys.Press(key);
        fixture.Frame(1.0f / 60.0f);
    }
    // Its constructor opens the stores, so a test can write preferences before Begin creates the
    // manager.
    gametest::GameFixture fixture;
};

TEST_F(DevKeysTest, WithoutDevTheKeysDoNothing) {
    PlayerPrefsUtils::SetString(Key::money, "500");
    PlayerPrefsUtils::SetInt(Key::diamond, 3);
    // The preferences are written first because the manager picks up its money and diamonds from
    // them as it starts.
    auto& manager = fixture.Begin(false);
    manager.gameData.boatData.boatLevel = 4;
    manager.SaveGameData();
    for (const char* key : {"0", "1", "9"}) Press(key);
    EXPECT_EQ(manager.GetMoney(), Money(500));
    EXPECT_EQ(manager.GetDiamondsNum(), 3);
    EXPECT_EQ(PlayerPrefsUtils::GetString(Key::money), "500");
    EXPECT_EQ(PlayerPrefsUtils::GetInt(Key::diamond), 3);
    // Loads the save again from storage instead of looking at the manager's model, so a reset by
    // the 0 key would show here.
    EXPECT_EQ(core::GameDataUtils::LoadStartGameData().boatData.boatLevel, 4);
}

TEST_F(DevKeysTest, WithDevOneAddsTenToTheSixtySecondAndNineFiveMillionDiamonds) {
    auto& manager = fixture.Begin(true);
    Press("1");
    // 1 followed by 62 zeros is 10^62, far beyond any built-in integer, so it is compared as text.
    EXPECT_EQ(manager.GetMoney().ToString(), "1" + std::string(62, '0'));
    Press("9");
    EXPECT_EQ(manager.GetDiamondsNum(), 5000000);
    EXPECT_EQ(PlayerPrefsUtils::GetInt(Key::diamond), 5000000);
}

TEST_F(DevKeysTest, OnlyTheFirstKeyOfTheChainActsInAFrame) {
    auto& manager = fixture.Begin(true);
    fixture.keys.Press("9");
    fixture.keys.Press("1");
    // Both keys arrive in one frame. Key 1 wins although 9 was pressed first, so the order of the
    // checks decides, not the order of the presses.
    fixture.Frame(1.0f / 60.0f);
    EXPECT_EQ(manager.GetMoney().ToString(), "1" + std::string(62, '0'));
    EXPECT_EQ(manager.GetDiamondsNum(), 0);
}

TEST_F(DevKeysTest, ZeroResetsTheSavedGameButNotTheRunningCounters) {
    PlayerPrefsUtils::SetString(Key::money, "777");
    PlayerPrefsUtils::SetInt(Key::diamond, 30);
    PlayerPrefsUtils::SetInt(Key::jackpotReward, 9);
    auto& manager = fixture.Begin(true);
    manager.gameData.boatData.boatLevel = 6;
    manager.SaveGameData();

    Press("0");
    EXPECT_FALSE(PlayerPrefsUtils::Store().HasKey(Key::jackpotReward));
    EXPECT_FALSE(PlayerPrefsUtils::Store().HasKey(Key::diamond));
    EXPECT_FALSE(PlayerPrefsUtils::Store().HasKey(Key::money));
    const core::GameData saved = core::GameDataUtils::LoadStartGameData();
    // The saved level falls from 6 back to 1, and the bag holds a single Task entry.
    EXPECT_EQ(saved.boatData.boatLevel, 1);
    ASSERT_EQ(saved.bagData.data.size(), 1u);
    EXPECT_EQ(saved.bagData.data[0].type, core::BagItemType::Task);
    // The counters in memory still hold the values read at Begin, although their stored keys are
    // gone.
    EXPECT_EQ(manager.GetMoney(), Money(777));
    EXPECT_EQ(manager.GetDiamondsNum(), 30);

    // The next catch writes the running money back over the erased store.
    manager.AddNumberOfFishing(0);
    // Adds to the running 777, not to the erased store, so 777 + 5 = 782 is what gets written.
    manager.AddMoney(5);
    EXPECT_EQ(PlayerPrefsUtils::GetString(Key::money), "782");
}

}  // namespace
