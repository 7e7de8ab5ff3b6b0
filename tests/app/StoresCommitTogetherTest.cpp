// A purchase and its price reach the disk in one step: the game is "killed" by
// copying its data folder as it stands (what a SIGKILL leaves: the files, no
// flush), then started again on the copy.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/GameApp.h"
#include "app/GameScene.h"
#include "core/GameManager.h"
#include "core/money/Money.h"
#include "progression/SkillsUtils.h"
#include "tests/support/TestFolder.h"

namespace app {
namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;

struct Progress {
    int boatLevel = 0;
    std::string money;
    bool operator==(const Progress&) const = default;
};

Progress Now() {
    const core::GameManager& manager = *core::GameManager::instance;
    return {manager.gameData.boatData.boatLevel, manager.GetMoney().ToString()};
}

void Frames(GameApp& app, int count) {
    for (int i = 0; i < count; ++i) app.Frame(kFrame);
}

class StoresCommitTogether : public testing::Test {
  protected:
    void SetUp() override {
        folder_ = testsupport::TestFolder(
            "deepreel_commit_" +
            std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        options_.headless = true;
        options_.wallClock = 1767225600.0;
        options_.seed = 7;
        options_.guides = false;
        options_.adsGainOffers = false;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    AppOptions OnFolder(const std::string& name) const {
        AppOptions options = options_;
        options.dataDir = (folder_ / name).string();
        return options;
    }

    fs::path folder_;
    AppOptions options_;
};

TEST_F(StoresCommitTogether, KilledRightAfterBuyingABoatLevelKeepsTheLevelAndItsPriceTogether) {
    Progress before;
    Progress after;
    core::Money price(0);
    {
        GameApp game(OnFolder("live"));
        game.SetSceneInstaller(InstallGameScene);
        ASSERT_TRUE(game.Start());
        Frames(game, 30);
        // Exactly the price of the next level, so the purchase empties the purse.
        price = progression::SkillsUtils::GetBoatUpgradeMoney();
        game.Operations().Call("GameManager.ClearMoney", {});
        game.Operations().Call("GameManager.AddMoney", {price.ToString()});
        // Everything on disk, so the purchase below is the only change not yet there.
        game.FlushStores();
        before = Now();
        game.Operations().Call("BoatSkillsManager.UpgradeBoat", {});
        after = Now();
        ASSERT_EQ(after.boatLevel, before.boatLevel + 1) << "the purchase did not happen";
        ASSERT_NE(after.money, before.money);
        Frames(game, 2);
        fs::copy(folder_ / "live", folder_ / "killed", fs::copy_options::recursive);
    }

    GameApp restarted(OnFolder("killed"));
    restarted.SetSceneInstaller(InstallGameScene);
    ASSERT_TRUE(restarted.Start());
    Frames(restarted, 2);
    const Progress loaded = Now();
    const core::Money money = core::Money::ParseOr(loaded.money, core::Money(0));
    // Money runs on while the game plays, but never by a boat level's price in two frames.
    if (loaded.boatLevel == after.boatLevel) {
        EXPECT_TRUE(money < price) << "the level was kept and its price " << price.ToString()
                                   << " is back: money " << loaded.money;
    } else {
        EXPECT_EQ(loaded.boatLevel, before.boatLevel);
        EXPECT_TRUE(money >= price) << "the price was paid and the level lost";
    }
}

}  // namespace
}  // namespace app
