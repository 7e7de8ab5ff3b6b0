// What a frame of the main screen costs on the CPU with SDL's software renderer
// (the renderer of a machine without a GPU, and of screenshots): the sea, 1,000
// swimming fish and the usual counters, buttons and labels, drawn into a 540 x 960
// target. The fish move every frame, so every frame is really drawn; the texts do
// not change, so none of them is rendered again after the first frame.
//
// BM_IdleFrameUnchanged is the window's idle case: nothing moved, so the frame is
// recognised as unchanged and skipped.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/sdl/detail/SceneRenderer.h"
#include "engine/platform/sdl/detail/SdlLibraries.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"

namespace {

std::string ContentDir() {
    if (const char* source = std::getenv("DEEPREEL_SOURCE_DIR"))
        return std::string(source) + "/content";
    return (std::filesystem::path(__FILE__).parent_path().parent_path() / "content").string();
}

// Placed from the parent's centre, or from the canvas's bottom-left for top-level nodes.
engine::Node& Placed(engine::Node& parent, const char* name, engine::Vec2 position,
                     engine::Vec2 size) {
    engine::Node& node = parent.CreateChild(name);
    node.EnsureRect();
    const engine::Vec2 anchor =
        parent.HasRect() && parent.Parent() ? engine::Vec2{0.5f, 0.5f} : engine::Vec2{0.0f, 0.0f};
    node.SetAnchors(anchor, anchor);
    node.SetAnchoredPosition(position);
    node.SetSizeDelta(size);
    return node;
}

engine::Text& Label(engine::Node& parent, const char* text, engine::Vec2 position, float size) {
    engine::Node& node = Placed(parent, "label", position, {420.0f, 70.0f});
    auto& label = node.AddComponent<engine::Text>();
    label.SetText(text);
    label.fontSize = size;
    label.outlineWidth = 2.0f;
    return label;
}

// The main screen: backdrop, 1,000 fish (a quarter of them turned as they swim),
// the top bar with money, diamonds and the sea progress, the bottom menu.
struct MainScreen {
    engine::Scene scene;
    std::vector<engine::NodeHandle> fish;

    MainScreen() {
        engine::Node& root = scene.Root();
        Placed(root, "sea", {540.0f, 960.0f}, {1080.0f, 1920.0f})
            .AddComponent<engine::Image>()
            .sprite = "sea/sea_01";
        engine::Node& fishContent = root.CreateChild("fishContent");
        for (int i = 0; i < 1000; ++i) {
            engine::Node& one = Placed(
                fishContent, "fish",
                {static_cast<float>((i * 97) % 1080), static_cast<float>(200 + (i * 53) % 1300)},
                {110.0f, 60.0f});
            auto& image = one.AddComponent<engine::Image>();
            char sprite[32];
            std::snprintf(sprite, sizeof sprite, "fish/fish_%02d", 1 + i % 10);
            image.sprite = sprite;
            image.flipX = i % 2 == 0;
            if (i % 4 == 0) one.SetLocalRotation(static_cast<float>(i % 30) - 15.0f);
            fish.push_back(one.Handle());
        }
        engine::Node& top = Placed(root, "uiTop", {540.0f, 1800.0f}, {1080.0f, 240.0f});
        top.AddComponent<engine::Image>().color = {0.0f, 0.1f, 0.2f, 0.6f};
        Label(top, "$1.23Mil", {-300.0f, 40.0f}, 48.0f);
        Label(top, "12,345", {200.0f, 40.0f}, 48.0f);
        Label(top, "Sea 3 · Coral Reef", {0.0f, -60.0f}, 36.0f);
        Placed(top, "progress", {0.0f, -100.0f}, {800.0f, 24.0f})
            .AddComponent<engine::Image>()
            .color = {0.2f, 0.8f, 0.3f, 1.0f};
        engine::Node& bottom = Placed(root, "uiBottom", {540.0f, 110.0f}, {1080.0f, 220.0f});
        bottom.AddComponent<engine::Image>().color = {0.0f, 0.1f, 0.2f, 0.6f};
        const char* menus[] = {"Upgrade", "Crew", "Shop", "Sea", "Tasks"};
        for (int i = 0; i < 5; ++i) {
            engine::Node& button =
                Placed(bottom, "menu", {-432.0f + 216.0f * static_cast<float>(i), 10.0f},
                       {180.0f, 180.0f});
            auto& image = button.AddComponent<engine::Image>();
            image.shape = engine::ImageShape::RoundedRect;
            image.cornerRadius = 24.0f;
            image.color = {0.95f, 0.7f, 0.2f, 1.0f};
            Label(button, menus[i], {0.0f, -60.0f}, 30.0f);
        }
        Label(root, "Catch 30 fish  12/30", {540.0f, 1500.0f}, 34.0f);
    }

    // Every fish moves a little, as it does each frame of play.
    void Swim(float step) {
        for (engine::NodeHandle& handle : fish) {
            if (engine::Node* node = handle.Get()) {
                engine::Vec2 p = node->AnchoredPosition();
                p.x += step;
                if (p.x > 1140.0f) p.x = -60.0f;
                node->SetAnchoredPosition(p);
            }
        }
    }
};

struct SoftwareTarget {
    engine::sdl::detail::LibraryScope libraries;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<engine::sdl::detail::SceneRenderer> scene;

    SoftwareTarget() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        scene = std::make_unique<engine::sdl::detail::SceneRenderer>(renderer, ContentDir());
        scene->SetDirectTarget(surface);
    }
    ~SoftwareTarget() {
        scene.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

void BM_RenderMainScreen(benchmark::State& state) {
    SoftwareTarget target;
    MainScreen screen;
    target.scene->Draw(screen.scene, 540, 960);  // warm: sprites rasterised, texts rendered
    const std::uint64_t textsBefore = target.scene->TextRenderCount();
    for (auto _ : state) {
        screen.Swim(1.5f);
        target.scene->Draw(screen.scene, 540, 960);
        SDL_RenderPresent(target.renderer);
    }
    state.counters["textRenders"] =
        static_cast<double>(target.scene->TextRenderCount() - textsBefore);
}
BENCHMARK(BM_RenderMainScreen)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_IdleFrameUnchanged(benchmark::State& state) {
    SoftwareTarget target;
    MainScreen screen;
    target.scene->DrawIfChanged(screen.scene, 540, 960);
    int drawn = 0;
    for (auto _ : state) drawn += target.scene->DrawIfChanged(screen.scene, 540, 960) ? 1 : 0;
    state.counters["drawn"] = drawn;
}
BENCHMARK(BM_IdleFrameUnchanged)->Unit(benchmark::kMicrosecond);

}  // namespace
