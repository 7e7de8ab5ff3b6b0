// The bonus calculator on the catch path: GetFishActualValue walks every boat skill,
// hired member and equipped good three or four times per fish and caches nothing.
// Measured with the shipped content at its fullest (every skill at its top level,
// every member hired at its top level, every good equipped), plus the rebuild of the
// totals that each start and each return to the first sea runs.
// Target: well under 10 µs per fish, so a shoal of hundreds stays inside a frame.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/BenchGame.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/save/GameDataUtils.h"
#include "progression/GoodsManager.h"
#include "progression/SkillsUtils.h"

namespace {

// Every source of bonus at its top: boat skills, crew, goods, the book's stars and experience.
struct FullGame : bench::BenchGame {
    FullGame() : BenchGame("deepreel_bench_bonus") {
        core::GameData& data = game->Get<core::GameManager>().gameData;
        for (auto& skill : data.boatData.boatSkills) skill.level = std::max(skill.maxLevel, 1);
        data.membersData.buyMemberIndex.clear();
        for (std::size_t i = 0; i < data.membersData.memberData.size(); ++i) {
            auto& member = data.membersData.memberData[i];
            member.level = std::max(member.maxLevel, 1);
            data.membersData.buyMemberIndex.push_back(static_cast<int>(i));
        }
        for (auto& good : data.goodsData.goodsList) {
            good.level = std::max(good.maxLevel, 1);
            good.isEquipment = true;
        }
        data.bookData.fishExperience = 40;
        data.bookData.bookStars = 60;
        game->Get<core::GameManager>().ClearBoatSkillsAddition();
        fish = data.bookData.ordinaryFishBookData.empty()
                   ? core::FishBookData{}
                   : data.bookData.ordinaryFishBookData.back();
    }
    core::FishBookData fish;
};

void BM_FishActualValueFullBonuses(benchmark::State& state) {
    FullGame full;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            progression::SkillsUtils::GetFishActualValue(full.fish.value, full.fish.unit, false));
    }
    state.counters["entries"] = static_cast<double>(
        full.game->Get<core::GameManager>().gameData.boatData.boatSkills.size() +
        full.game->Get<core::GameManager>().gameData.membersData.memberData.size() +
        full.game->Get<progression::GoodsManager>().equipmentData.size());
}
BENCHMARK(BM_FishActualValueFullBonuses)->Unit(benchmark::kMicrosecond);

void BM_RebuildTotals(benchmark::State& state) {
    FullGame full;
    for (auto _ : state) full.game->Get<core::GameManager>().ClearBoatSkillsAddition();
}
BENCHMARK(BM_RebuildTotals)->Unit(benchmark::kMicrosecond);

// A shoal burst: 500 combo registrations, label and all.
void BM_ShoalComboBurst(benchmark::State& state) {
    FullGame full;
    core::GameManager& manager = full.game->Get<core::GameManager>();
    for (auto _ : state) {
        for (int i = 0; i < 500; ++i)
            benchmark::DoNotOptimize(manager.CaptureShoalOfFish({540, 900}));
        manager.BatterCountDown(1.0f);
    }
}
BENCHMARK(BM_ShoalComboBurst)->Unit(benchmark::kMicrosecond);

}  // namespace
