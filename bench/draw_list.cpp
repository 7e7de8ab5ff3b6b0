// What drawing costs per frame before any pixel is touched: walking a busy scene
// (2,000 sprites and shapes under fading panels, 100 texts) into the draw list.
#include <benchmark/benchmark.h>

#include "engine/platform/DrawList.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"

namespace {

// Fills the scene with 20 sibling panels of 100 images and 5 texts each, using index arithmetic
// rather than random numbers so that every run measures the same layout. The benchmark below calls
// this once, before its timed loop, then rebuilds one draw list from the unchanged scene on each
// iteration.
void BuildBusyScene(engine::Scene& scene) {
    for (int panel = 0; panel < 20; ++panel) {
        engine::Node& group = scene.Root().CreateChild("panel");
        group.EnsureRect();
        group.SetAnchoredPosition({0.0f, 0.0f});
        group.SetSizeDelta({1080.0f, 1920.0f});
        group.AddComponent<engine::CanvasGroup>().alpha = 0.9f;
        for (int i = 0; i < 100; ++i) {
            engine::Node& item = group.CreateChild("item");
            item.EnsureRect();
            // The remainders keep x in -500 to 499 and y in -900 to 899; item 20 of panel 1 lands
            // at x = 60 - 500 = -440 and y = 171 - 900 = -729.
            item.SetAnchoredPosition({static_cast<float>((i * 53) % 1000) - 500.0f,
                                      static_cast<float>((i * 97 + panel * 31) % 1800) - 900.0f});
            item.SetSizeDelta({80.0f, 80.0f});
            item.SetLocalRotation(static_cast<float>(i * 7));
            auto& image = item.AddComponent<engine::Image>();
            // Items with remainder 2 keep the image's default sprite and shape, so each panel
            // mixes three kinds: 34, 33 and 33 items.
            if (i % 3 == 0) image.sprite = "fish/sea01";
            if (i % 3 == 1) image.shape = engine::ImageShape::RoundedRect;
            image.cornerRadius = 12.0f;
        }
        for (int i = 0; i < 5; ++i) {
            engine::Node& label = group.CreateChild("label");
            label.EnsureRect();
            label.SetSizeDelta({400.0f, 60.0f});
            label.AddComponent<engine::Text>().SetText("$1.23Mil");
        }
    }
}

void BM_DrawListBuild(benchmark::State& state) {
    engine::Scene scene;
    BuildBusyScene(scene);
    engine::DrawList list;
    for (auto _ : state) {
        list.Build(scene);
        benchmark::DoNotOptimize(list.Commands().data());
    }
    // Read after the loop, so filling the counters adds nothing to the measured time.
    state.counters["commands"] = static_cast<double>(list.Commands().size());
    state.counters["vertices"] = static_cast<double>(list.Vertices().size());
}
BENCHMARK(BM_DrawListBuild)->Unit(benchmark::kMicrosecond);

}  // namespace
