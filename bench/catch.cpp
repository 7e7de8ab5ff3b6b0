// One catch at late-game money (about 10^40): the fish's value, the payment, the
// fish counter, the preference writes, the money text, and the price refresh of
// every boat row (all 22 on offer at the top boat level) and of the sea offer, all
// through the running game with the main screen's layout. Target: 10 µs a catch.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/BenchGame.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/money/Money.h"
#include "core/prefs/Key.h"
#include "core/prefs/PlayerPrefsUtils.h"
#include "progression/BoatSkillsManager.h"
#include "progression/SkillsUtils.h"

namespace {

// The game at the top boat level, every boat row on offer, money near 10^40.
struct CatchGame : bench::BenchGame {
    CatchGame()
        : BenchGame("deepreel_bench_catch", [] {
              core::PlayerPrefsUtils::SetString(core::Key::money, "1" + std::string(40, '0'));
          }) {
        core::BoatData& boat = game->Get<core::GameManager>().gameData.boatData;
        boat.boatLevel = boat.boatMaxLevel;
        progression::BoatSkillsManager& skills = game->Get<progression::BoatSkillsManager>();
        skills.InitBoatLevelAndSkillsData(skills.ShipsContent());
    }
};

void BM_CatchAtLateGameMoney(benchmark::State& state) {
    CatchGame world;
    core::GameManager& manager = world.game->Get<core::GameManager>();
    for (auto _ : state) {
        const core::Money value =
            progression::SkillsUtils::GetFishActualValue(3.5f, core::MoneyUnit::Dec, false);
        manager.AddNumberOfFishing(0);
        manager.AddMoney(value);
        benchmark::DoNotOptimize(manager.Money());
    }
    state.counters["rows"] = static_cast<double>(
        world.game->Get<progression::BoatSkillsManager>().ShipsContent()
            ? world.game->Get<progression::BoatSkillsManager>().ShipsContent()->ChildCount()
            : 0);
}
BENCHMARK(BM_CatchAtLateGameMoney)->Unit(benchmark::kMicrosecond);

}  // namespace
