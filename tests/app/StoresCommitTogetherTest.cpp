// A purchase and its price reach the disk in one step: the game is "killed" by
// copying its data folder as it stands (what a SIGKILL leaves: the files, no
// flush), then started again on the copy.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameApp.h"
#include "app/GameScene.h"
#include "app/GameSetup.h"
#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "core/money/Money.h"
#include "core/prefs/Config.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/storage/detail/AtomicFileFaults.h"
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

bool NoticeShown(GameApp& app) {
    const engine::Node* notice = app.GetScene().Find("saveFailureNotice");
    return notice && notice->IsActiveSelf();
}

// A disk that fills up: the game plays on, nothing on disk moves ahead of the rest,
// the player is told once in their language, and the first commit that fits again
// takes everything and clears the notice. SAVE_NOTICE_SHOTS=DIR keeps a picture of
// the notice in each language.
TEST_F(StoresCommitTogether, AFullDiskIsToldOnceAndTheProgressWaitsInMemory) {
    const char* shots = std::getenv("SAVE_NOTICE_SHOTS");
    for (int languageIndex = 0; languageIndex < 5; ++languageIndex) {
        const std::string name = "full" + std::to_string(languageIndex);
        fs::create_directories(folder_ / name);
        std::ofstream(folder_ / name / "prefs.json") << nlohmann::json{
            {"string",
             {{"languageConfig",
               core::LanguageConfigJson({static_cast<core::LanguageType>(languageIndex), true})}}}};
        // The whole game, through its loading screen, so the texts are there.
        GameApp game(OnFolder(name));
        InstallGame(game);
        ASSERT_TRUE(game.Start());
        for (int frame = 0; frame < 60 * 20 && !core::GameManager::instance; ++frame) {
            game.Frame(kFrame);
        }
        ASSERT_NE(core::GameManager::instance, nullptr);
        Frames(game, 30);
        core::LanguageManager::instance->languageConfig = {
            static_cast<core::LanguageType>(languageIndex), true};
        core::LanguageManager::instance->SaveLanguageConfig();
        const int language = static_cast<int>(core::Config::language);
        SCOPED_TRACE("language " + std::to_string(language));
        game.Operations().Call("GameManager.AddMoney", {"1000000000000"});
        game.FlushStores();
        const Progress before = Now();

        engine::detail::FailAtomicWritesAt(engine::detail::AtomicWriteStage::Write, 0, -1);
        game.Operations().Call("BoatSkillsManager.UpgradeBoat", {});
        const Progress after = Now();
        Frames(game, 30);
        EXPECT_TRUE(NoticeShown(game));
        if (shots) {
            fs::create_directories(shots);
            game.Screenshot(std::string(shots) + "/save_notice_" + std::to_string(language) +
                            ".png");
        }
        // Once per run of failures, however long it lasts; the game plays on.
        Frames(game, 60 * 5);
        EXPECT_FALSE(NoticeShown(game));
        Frames(game, 60 * 3);
        EXPECT_FALSE(NoticeShown(game));
        EXPECT_EQ(Now().boatLevel, after.boatLevel);
        fs::copy(folder_ / name, folder_ / (name + "killed"), fs::copy_options::recursive);
        // Space again: within a second everything is on disk and the notice is gone.
        engine::detail::FailNextAtomicWriteAt(engine::detail::AtomicWriteStage::None);
        Frames(game, 61);
        EXPECT_FALSE(NoticeShown(game));
        fs::copy(folder_ / name, folder_ / (name + "saved"), fs::copy_options::recursive);
        // A new run of failures is told again.
        engine::detail::FailAtomicWritesAt(engine::detail::AtomicWriteStage::Write, 0, -1);
        game.Operations().Call("GameManager.AddDiamond", {1});
        Frames(game, 70);
        EXPECT_TRUE(NoticeShown(game));
        engine::detail::FailNextAtomicWriteAt(engine::detail::AtomicWriteStage::None);
        Frames(game, 70);
        EXPECT_FALSE(NoticeShown(game));
        game.Shutdown();

        // Killed while the disk was full: the game as it was before the purchase.
        // Killed after it had space again: the purchase.
        for (const auto& [copy, expected] :
             {std::pair{"killed", before}, std::pair{"saved", after}}) {
            GameApp restarted(OnFolder(name + copy));
            restarted.SetSceneInstaller(InstallGameScene);
            ASSERT_TRUE(restarted.Start());
            EXPECT_EQ(Now().boatLevel, expected.boatLevel) << copy;
        }
    }
}

}  // namespace
}  // namespace app
