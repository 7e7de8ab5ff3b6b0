// A "Game" scene on the shipped content for manager tests: an in-memory preference store, a
// throw-away data folder, a wall clock moved by hand, tween and task runners, and frames
// stepped by hand. The scene holds only what a test (or a derived fixture) lays out before
// StartGame, so managers whose nodes are missing skip their screens.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/GameManagers.h"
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

namespace testsupport {

inline std::string SourceDir() {
    const char* source = std::getenv("DEEPREEL_SOURCE_DIR");
    return source ? source : ".";
}

class ShippedGameFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // A folder of its own: tests run in parallel processes, where addresses repeat.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "deepreel-game-XXXXXX").string();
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

    // Builds the Game on the scene and runs its wake and start.
    void BeginGame() {
        core::GameContext context;
        context.scene = &scene_;
        context.clock = &clock_;
        context.wallClock = &wallClock_;
        context.operations = &operations_;
        game_ = app::MakeGame(std::move(context));
        game_->Begin();
    }

    // Runs frames of the game for `seconds` (1/60 s each). The wall clock moves along only
    // when `moveWallClock_` is set.
    void Advance(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
            if (moveWallClock_) wallClock_.Advance(1.0 / 60.0);
            const engine::FrameTime& frame = clock_.Advance(1.0f / 60.0f);
            BeforeGameUpdate(frame);
            game_->Update(frame);
            tasks_.Step(frame);
            tweens_.Step(frame);
            scene_.EndFrame();
        }
    }
    // What a derived fixture steps each frame before the managers (an ad manager, say).
    virtual void BeforeGameUpdate(const engine::FrameTime& /*frame*/) {}

    core::GameManager& Manager() { return game_->Get<core::GameManager>(); }

    bool moveWallClock_ = false;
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

}  // namespace testsupport
