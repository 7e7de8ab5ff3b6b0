// A "Game" scene for the bag tests: the shipped content and the real main screen, an in-memory
// preference store, a throw-away data folder, a wall clock moved by hand, tween and task
// runners, and an ad manager on desktop networks that grants through the script registry.
// Frames are stepped by hand.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "ads/desktop/DesktopAdNetwork.h"
#include "core/AppServices.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/script/OperationRegistry.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tasks/TaskRunner.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenRunner.h"
#include "rewards/BagManager.h"

namespace bag_test {

inline std::string SourceDir() {
    const char* source = std::getenv("DEEPREEL_SOURCE_DIR");
    return source ? source : ".";
}

class BagFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // A folder of its own: tests run in parallel processes, where addresses repeat.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "deepreel-bag-XXXXXX").string();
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
        auto first = std::make_unique<ads::DesktopAdNetwork>(ads::DesktopAdMode::Always, nullptr);
        auto second = std::make_unique<ads::DesktopAdNetwork>(ads::DesktopAdMode::Always, nullptr);
        adMob_ = first.get();
        ads_ = std::make_unique<ads::AdsManager>(std::move(first), std::move(second),
                                                 ads::TestAdUnits());
        ads_->SetOperations(&operations_);
        ads_->SetGameSceneCheck([] { return true; });
        ads_->SetRefreshButtons([] {});
        ads_->SetVipReward([] {});
    }

    void TearDown() override {
        game_.reset();
        ads_.reset();
        core::Services() = core::AppServices{};
        std::filesystem::remove_all(dataDir_);
    }

    void StartGame() {
        core::GameContext context;
        context.scene = &scene_;
        context.clock = &clock_;
        context.wallClock = &wallClock_;
        context.operations = &operations_;
        game_ = std::make_unique<core::Game>(std::move(context));
        game_->Begin();
        ads_->Start();
    }

    // Runs frames for `seconds` of real time (1/60 s each); the wall clock moves along.
    void Advance(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
            wallClock_.Advance(1.0 / 60.0);
            const engine::FrameTime& frame = clock_.Advance(1.0f / 60.0f);
            ads_->Update(frame);
            game_->Update(frame);
            tasks_.Step(frame);
            tweens_.Step(frame);
            scene_.EndFrame();
        }
    }

    core::GameManager& Manager() { return game_->GetGameManager(); }
    rewards::BagManager& Bag() { return game_->GetBagManager(); }
    std::vector<core::BagItemData>& Items() { return Manager().gameData.bagData.data; }
    void Add(core::BagItemType type, bool gainTakeEffect = false) {
        Bag().AddBagData(type, core::FishBookType::Ordinary, 0, 2, 0, gainTakeEffect,
                         core::GainType::SeaFishDouble);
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
    std::unique_ptr<ads::AdsManager> ads_;
    ads::DesktopAdNetwork* adMob_ = nullptr;
    std::unique_ptr<core::Game> game_;
};

}  // namespace bag_test
