#include "app/scenario/SweepStep.h"

#include <algorithm>
#include <cmath>

#include "app/GameApp.h"
#include "app/scenario/StepRegistry.h"
#include "engine/scene/Button.h"
#include "engine/scene/HitTest.h"
#include "engine/scene/Scene.h"

namespace app {
namespace {

// The visible sea: below the boats, above the bottom menu.
constexpr float kLeft = 60.0f;
constexpr float kRight = 1020.0f;
constexpr float kBottom = 320.0f;
constexpr float kTop = 1340.0f;
constexpr float kAcrossSeconds = 0.4f;  // one crossing, left to right or back
constexpr float kDriftSeconds = 3.0f;   // bottom to top and back
// A sweep starts in open water, mid-way across and two thirds up (540, 1000), not in
// the bottom corner: buttons come and go there (the treasure hunt's after the first
// map piece), and a sweep that starts on one presses it instead of fishing.
constexpr float kStartSeconds = 1.0f;
// How far along its path a sweep looks for water when its start is covered.
constexpr float kSearchStepSeconds = 0.05f;

// 0 -> 1 -> 0 over one period.
float Triangle(float seconds, float period) {
    const float phase = std::fmod(seconds / period, 1.0f);
    return phase < 0.5f ? phase * 2.0f : 2.0f - phase * 2.0f;
}

// Where along the path a press reaches the sea rather than a button.
float OpenWaterStart(const engine::Scene& scene) {
    for (float at = kStartSeconds; at < kStartSeconds + kDriftSeconds; at += kSearchStepSeconds) {
        const engine::Node* hit = engine::HitTest(scene, SweepPoint(at));
        if (engine::FindInParents<engine::Button>(hit) == nullptr) return at;
    }
    throw StepFailed("buttons cover the sweep's whole path; nowhere to start in open water");
}

void Sweep(StepContext& context, const nlohmann::json& step) {
    const double seconds = step.at("sweep").get<double>();
    const float frameSeconds = context.FrameSeconds();
    const long long frames = context.FramesFor(seconds);
    GameApp& app = context.App();
    const float start = OpenWaterStart(app.GetScene());
    engine::Vec2 last = SweepPoint(start);
    app.Pointer(PointerPhase::Down, last);
    context.RunFrame();
    for (long long frame = 1; frame <= frames; ++frame) {
        last = SweepPoint(start + static_cast<float>(frame) * frameSeconds);
        app.Pointer(PointerPhase::Move, last);
        context.RunFrame();
    }
    app.Pointer(PointerPhase::Up, last);
    context.RunFrame();
}

}  // namespace

engine::Vec2 SweepPoint(float seconds) {
    const float across = Triangle(seconds, 2.0f * kAcrossSeconds);
    // Start at the bottom: the drift's triangle starts at 0.
    const float drift = Triangle(seconds, kDriftSeconds);
    return {kLeft + (kRight - kLeft) * across, kBottom + (kTop - kBottom) * drift};
}

void RegisterSweepStep() {
    RegisterStep("sweep", Sweep, engine::script::StepSchema{{}, CheckSeconds("sweep")});
}

}  // namespace app
