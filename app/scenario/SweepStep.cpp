#include "app/scenario/SweepStep.h"

#include <algorithm>
#include <cmath>

#include "app/GameApp.h"
#include "app/scenario/StepRegistry.h"

namespace app {
namespace {

// The visible sea: below the boats, above the bottom menu.
constexpr float kLeft = 60.0f;
constexpr float kRight = 1020.0f;
constexpr float kBottom = 320.0f;
constexpr float kTop = 1340.0f;
constexpr float kAcrossSeconds = 0.4f;  // one crossing, left to right or back
constexpr float kDriftSeconds = 3.0f;   // bottom to top and back

// 0 -> 1 -> 0 over one period.
float Triangle(float seconds, float period) {
    const float phase = std::fmod(seconds / period, 1.0f);
    return phase < 0.5f ? phase * 2.0f : 2.0f - phase * 2.0f;
}

void Sweep(StepContext& context, const nlohmann::json& step) {
    const double seconds = step.at("sweep").get<double>();
    const float frameSeconds = context.FrameSeconds();
    const long long frames = context.FramesFor(seconds);
    GameApp& app = context.App();
    app.Pointer(PointerPhase::Down, SweepPoint(0.0f));
    context.RunFrame();
    engine::Vec2 last = SweepPoint(0.0f);
    for (long long frame = 1; frame <= frames; ++frame) {
        last = SweepPoint(static_cast<float>(frame) * frameSeconds);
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
