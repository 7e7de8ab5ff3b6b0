// Cost of one frame of the tween runner with 3,000 running position tweens (a
// full shoal of fish, labels and effects). Report the median of the repetitions.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/tween/TweenRunner.h"

// Counts heap allocations, to show a step allocates nothing.
namespace {
long long allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr int kTweens = 3000;

void BM_TweenStep3000Positions(benchmark::State& state) {
    engine::Scene scene;
    engine::TweenRunner runner;
    scene.SetService<engine::TweenRunner>(&runner);
    engine::Node& layer = scene.Root().CreateChild("fishContent");
    for (int i = 0; i < kTweens; ++i) {
        engine::Node& fish = layer.CreateChild("fish");
        const float x = static_cast<float>(i % 100) * 10.0f;
        const float y = static_cast<float>(i / 100) * 60.0f;
        fish.SetLocalPosition({x, y});
        // Back and forth forever, so every frame moves all of them.
        runner.Move(fish, {x + 300.0f, y + 40.0f}, 6.0f)
            .SetEase(engine::Ease::Linear)
            .SetLoops(engine::kLoopForever, engine::LoopType::Yoyo);
    }
    engine::Clock clock;
    runner.Step(clock.Advance(1.0f / 60.0f));  // first step takes the start values
    const long long allocationsBefore = allocations;
    for (auto _ : state) {
        runner.Step(clock.Advance(1.0f / 60.0f));
        benchmark::ClobberMemory();
    }
    state.counters["allocs_per_step"] =
        benchmark::Counter(static_cast<double>(allocations - allocationsBefore) /
                           static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_TweenStep3000Positions)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
