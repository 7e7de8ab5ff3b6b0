// Pointer costs on a full game screen: a UI of panels and buttons over a sea of
// 3,000 fish sprites. Hit testing runs once per press (moves of a press go to its
// receiver), so the press is the figure that matters.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/scene/Button.h"
#include "engine/scene/HitTest.h"
#include "engine/scene/Image.h"
#include "engine/scene/PointerHandler.h"
#include "engine/scene/PointerRouter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Visibility.h"

namespace {

using namespace engine;

Node& RectChild(Node& parent, const std::string& name, Vec2 center, Vec2 size) {
    Node& node = parent.CreateChild(name);
    RectTransform rect;
    rect.anchorMin = {0, 0};
    rect.anchorMax = {0, 0};
    rect.sizeDelta = size;
    rect.anchoredPosition = center;
    node.SetRect(rect);
    return node;
}

struct GameScreen {
    Scene scene;
    PointerRouter router{scene};

    GameScreen() {
        Node& surface = RectChild(scene.Root(), "touchSurface", {540, 960}, {1080, 1920});
        surface.AddComponent<PointerHandler>().onDrag = [](const PointerEvent&) {};
        Node& fishLayer = scene.Root().CreateChild("fishLayer");
        for (int i = 0; i < 3000; ++i) {
            Node& fish = fishLayer.CreateChild("fish");
            fish.SetLocalPosition(
                {static_cast<float>(i % 1080), static_cast<float>(400 + i % 1200)});
            fish.AddComponent<Image>().sprite = "fish/sea01";
        }
        // Twelve panels of twenty buttons, most of them hidden as in play.
        for (int p = 0; p < 12; ++p) {
            Node& panel =
                RectChild(scene.Root(), "panel" + std::to_string(p), {540, 960}, {900, 1400});
            panel.SetActive(p < 2);
            for (int b = 0; b < 20; ++b) {
                const auto step = static_cast<float>(b);
                Node& node = RectChild(panel, "button" + std::to_string(b),
                                       {100.0f + 35.0f * step, 100.0f + 60.0f * step}, {120, 50});
                node.AddComponent<Image>();
                node.AddComponent<Button>().Bind("Op" + std::to_string(b), [] {});
            }
        }
    }
};

void BM_HitTestOverTheSea(benchmark::State& state) {
    GameScreen screen;
    for (auto _ : state) benchmark::DoNotOptimize(HitTest(screen.scene, {20, 1800}));
}
BENCHMARK(BM_HitTestOverTheSea);

void BM_TouchTrailPressDragRelease(benchmark::State& state) {
    GameScreen screen;
    for (auto _ : state) {
        screen.router.Down({20, 1800});
        for (int i = 0; i < 10; ++i)
            screen.router.Move({20.0f + 50.0f * static_cast<float>(i), 1800});
        screen.router.Up({520, 1800});
    }
}
BENCHMARK(BM_TouchTrailPressDragRelease);

void BM_FindButtonsBoundTo(benchmark::State& state) {
    GameScreen screen;
    for (auto _ : state) benchmark::DoNotOptimize(FindButtonsBoundTo(screen.scene, "Op7"));
}
BENCHMARK(BM_FindButtonsBoundTo);

}  // namespace
