// A running "Game" scene object for tests: scratch data and content folders, the
// stores, a manual wall clock, a scene with its tween and task runners and key
// input, and a frame step. The scene holds only what a test adds to it, so the
// managers run with their nodes missing unless the test builds them.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/GameManagers.h"
#include "core/AppServices.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/prefs/GameStores.h"
#include "engine/core/Random.h"
#include "engine/platform/KeyInput.h"
#include "engine/scene/Scene.h"
#include "engine/script/OperationRegistry.h"
#include "engine/tasks/TaskRunner.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenRunner.h"

namespace gametest {

class GameFixture {
  public:
    GameFixture() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "deepreel-game-XXXXXX").string();
        root_ = ::mkdtemp(pattern.data());
        std::filesystem::create_directories(root_ + "/data");
        std::filesystem::create_directories(root_ + "/content");
        auto& services = core::Services();
        services.dataDir = root_ + "/data";
        services.contentDir = root_ + "/content";
        services.clock = &clock;
        services.wallClock = &wallClock;
        services.random = &random;
        stores = std::make_unique<core::GameStores>(services.dataDir);
        NewScene();
    }
    ~GameFixture() {
        End();
        stores.reset();
        auto& services = core::Services();
        services.dataDir.clear();
        services.contentDir.clear();
        services.clock = nullptr;
        services.wallClock = nullptr;
        services.random = nullptr;
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    GameFixture(const GameFixture&) = delete;
    GameFixture& operator=(const GameFixture&) = delete;

    // Builds the Game on the scene and runs its wake and start.
    core::GameManager& Begin(bool dev = false) {
        core::GameContext context;
        context.scene = scene.get();
        context.clock = &clock;
        context.wallClock = &wallClock;
        context.operations = &operations;
        context.dev = dev;
        context.addDumpSection = [this](std::string name, std::function<nlohmann::json()> fn) {
            dumps[std::move(name)] = std::move(fn);
        };
        game = app::MakeGame(std::move(context));
        game->Begin();
        return game->Get<core::GameManager>();
    }

    // Ends the Game and its scene, keeping the data folder and stores: Begin again
    // on a fresh scene to model a restart.
    void Restart() {
        End();
        stores.reset();
        stores = std::make_unique<core::GameStores>(core::Services().dataDir);
        NewScene();
    }

    // One frame of realSeconds; the game clock follows its time scale.
    void Frame(float realSeconds) {
        const engine::FrameTime frame = clock.Advance(realSeconds);
        wallClock.Advance(realSeconds);
        keys.BeginFrame();
        scene->Update(frame);
        if (game) game->Update(frame);
        tasks->Step(frame);
        tweens->Step(frame);
        scene->EndFrame();
        stores->Step(frame.realDeltaSeconds);
    }
    void Frames(int count, float realSeconds) {
        for (int i = 0; i < count; ++i) Frame(realSeconds);
    }

    // Writes content/gamedata.json (the shipped model the save lays over).
    void WriteContent(std::string_view json) const {
        std::ofstream(root_ + "/content/gamedata.json") << json;
    }

    engine::Clock clock;
    engine::ManualWallClock wallClock{1767225600.0};
    engine::Random random{7};
    engine::KeyInput keys;
    engine::script::OperationRegistry operations;
    std::map<std::string, std::function<nlohmann::json()>> dumps;
    std::unique_ptr<core::GameStores> stores;
    std::unique_ptr<engine::TaskRunner> tasks;
    std::unique_ptr<engine::TweenRunner> tweens;
    std::unique_ptr<engine::Scene> scene;
    std::unique_ptr<core::Game> game;

  private:
    void NewScene() {
        scene = std::make_unique<engine::Scene>();
        tasks = std::make_unique<engine::TaskRunner>();
        tweens = std::make_unique<engine::TweenRunner>();
        scene->SetService<engine::KeyInput>(&keys);
        scene->SetService<engine::Random>(&random);
        scene->SetService<engine::TaskRunner>(tasks.get());
        scene->SetService<engine::TweenRunner>(tweens.get());
    }
    void End() {
        game.reset();
        tweens.reset();
        tasks.reset();
        scene.reset();
    }

    std::string root_;
};

}  // namespace gametest
