// The running "Game" scene object on the shipped content for benchmarks: a throw-away data
// folder, an in-memory preference store, a manual wall clock, and the scene's tween and task
// runners. The benchmark shapes the model after the game has begun.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/GameManagers.h"
#include "core/AppServices.h"
#include "core/Game.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/script/OperationRegistry.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tasks/TaskRunner.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenRunner.h"

namespace bench {

inline std::string ContentDir() {
    if (const char* source = std::getenv("DEEPREEL_SOURCE_DIR")) {
        return std::string(source) + "/content";
    }
    return (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "content")
        .string();
}

struct BenchGame {
    // `folder` names the data folder under the system's temporary folder; `beforeBegin`
    // runs once the services are set, before the managers wake (preferences to start from).
    explicit BenchGame(const std::string& folder, const std::function<void()>& beforeBegin = {}) {
        dataDir = std::filesystem::temp_directory_path() / folder;
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        core::AppServices& services = core::Services();
        services.clock = &clock;
        services.wallClock = &wallClock;
        services.random = &random;
        services.prefs = &prefs;
        services.dataDir = dataDir.string();
        services.contentDir = ContentDir();
        scene.SetService<engine::TweenRunner>(&tweens);
        scene.SetService<engine::TaskRunner>(&tasks);
        if (beforeBegin) beforeBegin();
        core::GameContext context;
        context.scene = &scene;
        context.clock = &clock;
        context.wallClock = &wallClock;
        context.operations = &operations;
        game = app::MakeGame(std::move(context));
        game->Begin();
    }
    ~BenchGame() {
        game.reset();
        core::Services() = core::AppServices{};
        std::filesystem::remove_all(dataDir);
    }
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    std::filesystem::path dataDir;
    engine::Clock clock;
    engine::ManualWallClock wallClock{1767225600.0};
    engine::Random random{7};
    engine::PreferenceStore prefs;
    engine::Scene scene;
    engine::TweenRunner tweens;
    engine::TaskRunner tasks;
    engine::script::OperationRegistry operations;
    std::unique_ptr<core::Game> game;
};

}  // namespace bench
