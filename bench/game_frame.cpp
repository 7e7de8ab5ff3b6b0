// One frame of the whole game, headless: 3,000 shoal fish swimming in three
// shoals, ten automatic fishers and the touch trail sweeping the sea. Also how
// many times faster than real time the headless game runs at 60 frames a second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/GameApp.h"
#include "app/GameSetup.h"
#include "app/scenario/SweepStep.h"
#include "core/Game.h"
#include "core/GameManager.h"
#include "core/base/FishPath.h"
#include "fishing/Fish.h"
#include "fishing/FishCreaterManager.h"
#include "fishing/FishTemplates.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Sea {
    std::unique_ptr<app::GameApp> app;
    std::string dataDir;
    float sweepSeconds = 0;
    bool down = false;

    Sea() {
        app::AppOptions options;
        options.headless = true;
        // One folder per process: two runs at once (a profile beside a timing) must not
        // wipe each other's save.
        options.dataDir = (std::filesystem::temp_directory_path() /
                           ("deepreel_bench_frame_" + std::to_string(::getpid())))
                              .string();
        std::filesystem::remove_all(options.dataDir);
        dataDir = options.dataDir;
        options.wallClock = 1767225600.0;
        options.seed = 3;
        options.guides = false;  // the opening story would stop the clock and cover the sea
        app = std::make_unique<app::GameApp>(options);
        app::InstallGame(*app);
        app->Start();
        for (int i = 0; i < 2000 && !core::GameManager::instance; ++i) app->Frame(kFrame);
        for (int i = 0; i < 60; ++i) app->Frame(kFrame);
    }

    ~Sea() {
        app.reset();  // closes the game, which writes its save, before the folder goes
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
    }
    Sea(const Sea&) = delete;
    Sea& operator=(const Sea&) = delete;

    fishing::FishCreaterManager& Creater() {
        return core::GameManager::instance->GameObject().Get<fishing::FishCreaterManager>();
    }

    // Tops the three shoals up to 1,000 fish each (the trail keeps catching them),
    // on looping paths so they stay for the run.
    void TopUp() {
        fishing::FishCreaterManager& creater = Creater();
        const int missing = 3000 - creater.ActiveFishCount();
        const engine::Vec2 lanes[3][2] = {
            {{-150, 500}, {1230, 1200}}, {{-150, 1200}, {1230, 500}}, {{540, 170}, {1230, 900}}};
        engine::Node& layer = *creater.fishContent;
        for (const auto& lane : lanes) {
            for (int i = 0; i < missing / 3; ++i) {
                fishing::Fish* fish = creater.TakeFish(0, lane[0]);
                fish->InitFishNormal();
                const engine::Vec2 offset{static_cast<float>(i % 40) * 5.0f - 100.0f,
                                          static_cast<float>(i / 40) * 8.0f - 100.0f};
                const auto path = core::CreateFishPath(layer.WorldToLocal(lane[0] + offset),
                                                       layer.WorldToLocal(lane[1] + offset), 15.0f);
                fish->SetIsShoalOfFish(path, layer.WorldToLocal(lane[1]));
                creater.Swarm().SetPath(*fish, path, layer.WorldToLocal(lane[1]),
                                        fishing::kShoalPathSeconds, true);
            }
        }
    }

    void FillSea() {
        fishing::FishCreaterManager& creater = Creater();
        creater.fishTimer = -1e9f;  // the count stays where the benchmark puts it
        creater.shoalOfFishTimer = -1e9f;
        TopUp();
        engine::Node& fishers = *creater.automaticFishContent;
        for (int number = 4; number <= 10; ++number) {
            fishers.AddChild(fishing::BuildFisherFigure(((number - 1) % 8) + 1));
        }
        fishers.SetActive(true);
    }

    void Frame() {
        sweepSeconds += kFrame;
        const engine::Vec2 at = app::SweepPoint(sweepSeconds);
        app->Pointer(down ? app::PointerPhase::Move : app::PointerPhase::Down, at);
        down = true;
        app->Frame(kFrame);
    }
};

void BM_GameFrame(benchmark::State& state) {
    Sea sea;
    if (!core::GameManager::instance) {
        state.SkipWithError("the game scene did not start");
        return;
    }
    sea.FillSea();
    for (int i = 0; i < 30; ++i) sea.Frame();
    int frame = 0;
    const int caughtBefore = core::GameManager::instance->GetNumberOfFishing();
    for (auto _ : state) {
        if (++frame % 30 == 0) {
            state.PauseTiming();
            sea.TopUp();
            state.ResumeTiming();
        }
        sea.Frame();
    }
    state.counters["fish"] = sea.Creater().ActiveFishCount();
    state.counters["caughtPerFrame"] =
        static_cast<double>(core::GameManager::instance->GetNumberOfFishing() - caughtBefore) /
        static_cast<double>(state.iterations());
    state.counters["xRealTime"] = benchmark::Counter(
        kFrame * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// A fixed ten seconds of play, so every run sweeps the same fish.
BENCHMARK(BM_GameFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The ordinary game: its own spawning and shoals, nobody touching.
void BM_IdleGameFrame(benchmark::State& state) {
    Sea sea;
    if (!core::GameManager::instance) {
        state.SkipWithError("the game scene did not start");
        return;
    }
    for (auto _ : state) sea.app->Frame(kFrame);
    state.counters["xRealTime"] = benchmark::Counter(
        kFrame * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_IdleGameFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
