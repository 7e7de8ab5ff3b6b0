// A small "Game" scene for the boat and sea tests: the shipped content, an
// in-memory preference store, a throw-away data folder, tween and task runners,
// and the few nodes the boat and sea screens fill (the boat list, the sea points,
// the sea background and the quick-upgrade button). Frames are stepped by hand.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/AppServices.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/money/Money.h"
#include "core/prefs/Key.h"
#include "core/prefs/PlayerPrefsUtils.h"
#include "engine/core/Random.h"
#include "engine/scene/Button.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "engine/script/OperationRegistry.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tasks/TaskRunner.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenRunner.h"
#include "progression/BoatSkillsManager.h"
#include "progression/SeaManager.h"

namespace boatsea_test {

inline std::string SourceDir() {
    const char* source = std::getenv("DEEPREEL_SOURCE_DIR");
    return source ? source : ".";
}

class BoatSeaFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // A folder of its own: tests run in parallel processes, where addresses repeat.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "deepreel-boatsea-XXXXXX").string();
        dataDir_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
        std::filesystem::create_directories(dataDir_);
        core::AppServices& services = core::Services();
        services.clock = &clock_;
        services.wallClock = &wallClock_;
        services.random = &random_;
        services.prefs = &prefs_;
        services.dataDir = dataDir_.string();
        services.contentDir = SourceDir() + "/content";
        scene_.SetService<engine::TweenRunner>(&tweens_);
        scene_.SetService<engine::TaskRunner>(&tasks_);
    }

    void TearDown() override {
        game_.reset();
        core::Services() = core::AppServices{};
        std::filesystem::remove_all(dataDir_);
    }

    // Lays out the nodes the screens fill, then wakes and starts the game.
    void StartGame(const std::string& money = "0") {
        core::PlayerPrefsUtils::SetString(core::Key::money, money);
        engine::Node& root = scene_.Root();
        // Keeps the main screen's own layout out: these tests bring only their nodes.
        root.CreateChild("uiTop");
        root.CreateChild("shipsContent").EnsureRect();
        root.CreateChild("pointsContent").EnsureRect();
        root.CreateChild("seaBg").AddComponent<engine::Image>();
        engine::Node& quick = root.CreateChild("upgrade");
        quick.EnsureRect();
        quick.AddComponent<engine::Button>().Bind("QuickUpgradeSkill", {});
        quick.CreateChild("num").AddComponent<engine::Text>();
        core::GameContext context;
        context.scene = &scene_;
        context.clock = &clock_;
        context.wallClock = &wallClock_;
        context.operations = &operations_;
        game_ = std::make_unique<core::Game>(std::move(context));
        game_->Begin();
    }

    // Runs frames of the game for `seconds` (1/60 s each).
    void Advance(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
            const engine::FrameTime& frame = clock_.Advance(1.0f / 60.0f);
            game_->Update(frame);
            tasks_.Step(frame);
            tweens_.Step(frame);
            scene_.EndFrame();
        }
    }

    core::GameManager& Manager() { return game_->GetGameManager(); }
    progression::BoatSkillsManager& Boat() { return game_->GetBoatSkillsManager(); }
    progression::SeaManager& Sea() { return game_->GetSeaManager(); }
    core::GameData& Data() { return Manager().gameData; }
    engine::Node& Ships() { return *Boat().ShipsContent(); }

    // Active children of the boat list.
    int ShownRows() {
        int shown = 0;
        for (const auto& row : Ships().Children()) shown += row->IsActiveSelf() ? 1 : 0;
        return shown;
    }
    engine::Button& RowButton(std::size_t row) {
        return *Ships().Child(row)->Find("upgradeButton")->GetComponent<engine::Button>();
    }
    std::string RowPrice(std::size_t row) {
        return Ships()
            .Child(row)
            ->Find("upgradeButton/priceText")
            ->GetComponent<engine::Text>()
            ->text;
    }
    // Sets the money; the boat list here is not the main screen's, so its prices
    // are refreshed by hand as the main screen's money refresh would.
    void SetMoney(const core::Money& amount) {
        Manager().ClearMoney();
        Manager().AddMoney(amount);
        Boat().RefreshSkillMoney(&Ships(), false);
    }

    std::filesystem::path dataDir_;
    engine::Clock clock_;
    engine::ManualWallClock wallClock_{1767225600.0};
    engine::Random random_{7};
    engine::PreferenceStore prefs_;
    engine::Scene scene_;
    engine::TweenRunner tweens_;
    engine::TaskRunner tasks_;
    engine::script::OperationRegistry operations_;
    std::unique_ptr<core::Game> game_;
};

}  // namespace boatsea_test
