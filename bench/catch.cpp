// One catch at late-game money (about 10^40): the fish's value, the payment, the
// fish counter, the preference writes, the money text, and the price refresh of
// every boat row (all 22 on offer at the top boat level) and of the sea offer, all
// through the running game with the main screen's layout. Target: 10 µs a catch.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/AppServices.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/money/Money.h"
#include "core/prefs/Key.h"
#include "core/prefs/PlayerPrefsUtils.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/script/OperationRegistry.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tasks/TaskRunner.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenRunner.h"
#include "progression/BoatSkillsManager.h"
#include "progression/SkillsUtils.h"

namespace {

std::string ContentDir() {
    if (const char* source = std::getenv("DEEPREEL_SOURCE_DIR")) {
        return std::string(source) + "/content";
    }
    return (std::filesystem::path(__FILE__).parent_path().parent_path() / "content").string();
}

struct CatchGame {
    CatchGame() {
        dataDir = std::filesystem::temp_directory_path() / "deepreel_bench_catch";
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
        core::PlayerPrefsUtils::SetString(core::Key::money, "1" + std::string(40, '0'));
        core::GameContext context;
        context.scene = &scene;
        context.clock = &clock;
        context.wallClock = &wallClock;
        context.operations = &operations;
        game = std::make_unique<core::Game>(std::move(context));
        game->Begin();
        // Every boat row on offer.
        core::BoatData& boat = game->GetGameManager().gameData.boatData;
        boat.boatLevel = boat.boatMaxLevel;
        progression::BoatSkillsManager& skills = game->GetBoatSkillsManager();
        skills.InitBoatLevelAndSkillsData(skills.ShipsContent());
    }
    ~CatchGame() {
        game.reset();
        core::Services() = core::AppServices{};
        std::filesystem::remove_all(dataDir);
    }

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

void BM_CatchAtLateGameMoney(benchmark::State& state) {
    CatchGame world;
    core::GameManager& manager = world.game->GetGameManager();
    for (auto _ : state) {
        const core::Money value =
            progression::SkillsUtils::GetFishActualValue(3.5f, core::MoneyUnit::Dec, false);
        manager.AddNumberOfFishing(0);
        manager.AddMoney(value);
        benchmark::DoNotOptimize(manager.Money());
    }
    state.counters["rows"] =
        static_cast<double>(world.game->GetBoatSkillsManager().ShipsContent()
                                ? world.game->GetBoatSkillsManager().ShipsContent()->ChildCount()
                                : 0);
}
BENCHMARK(BM_CatchAtLateGameMoney)->Unit(benchmark::kMicrosecond);

}  // namespace
