/*
 * Runs one app::GameApp for an automated player and advances it a frame at a time. Start has to
 * succeed before the other calls, because app_ is empty until it builds the app. Operations and
 * pointer input go in; the state dump, the wall clock and screenshots come out. Run, Sweep and
 * Stroke push frames and add to playedSeconds_, the play time callers measure by, while Away moves
 * the wall clock and starts the game again.
 */
#include "GameDriver.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "app/GameApp.h"
#include "app/GameSetup.h"
#include "app/scenario/EngineOperations.h"
#include "app/scenario/SweepStep.h"
#include "engine/scene/Button.h"
#include "engine/scene/HitTest.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace balance {
namespace {

// The loading scene hands over to the game within a few seconds.
constexpr double kLoadingLimitSeconds = 30.0;
// How far along the zig-zag a sweep looks for open water when a button covers its start.
constexpr float kSearchStepSeconds = 0.05f;
constexpr float kSweepPathSeconds = 3.0f;

}  // namespace

GameDriver::GameDriver(DriverOptions options) : options_(std::move(options)) {}

GameDriver::~GameDriver() {
    if (app_) app_->Shutdown();
}

bool GameDriver::Start() {
    app::AppOptions app;
    app.headless = !options_.window;
    app.dataDir = options_.dataDir;
    app.contentDir = options_.contentDir;
    app.adsMode = options_.adsMode;
    app.seed = options_.seed;
    app.wallClock = options_.wallClockUnixSeconds;
    app.frameSeconds = options_.frameSeconds;
    app_ = std::make_unique<app::GameApp>(app);
    app::InstallGame(*app_);
    if (!app_->Start()) return false;
    app_->GetClock().SetFixedFrameSeconds(options_.frameSeconds);
    app::RegisterEngineOperations(*app_);
    WaitForGameScene();
    return true;
}

// Registered names alone do not show that the scene is live, so GetNowPoint is also called, and a
// throw means another frame and another try. The limit counts frame time, about 900 frames at 1/30
// s, and the waiting frames stay out of playedSeconds_.
void GameDriver::WaitForGameScene() {
    for (double waited = 0.0; waited < kLoadingLimitSeconds; waited += options_.frameSeconds) {
        if (Has("GameManager.GetMoney") && Has("SeaManager.GetNowPoint")) {
            try {
                Call("SeaManager.GetNowPoint");
                // A second for the start's own checks (the offline earnings come then).
                Run(1.5);
                return;
            } catch (const std::exception&) {
            }
        }
        app_->Frame(options_.frameSeconds);
    }
    throw std::runtime_error("the game scene did not come up");
}

nlohmann::json GameDriver::Call(const std::string& operation, nlohmann::json args) {
    engine::script::Arguments arguments(args.begin(), args.end());
    return app_->Operations().Call(operation, arguments);
}

bool GameDriver::Has(const std::string& operation) const {
    return app_->Operations().Has(operation);
}

void GameDriver::Run(double seconds) {
    const float frame = options_.frameSeconds;
    // Rounds up to whole frames: 0.05 s at 1/30 s runs two. The 1e-9 keeps rounding in t from
    // adding one more, and zero or less runs none.
    for (double t = 0.0; t + 1e-9 < seconds; t += frame) {
        app_->Frame(frame);
        playedSeconds_ += frame;
    }
}

void GameDriver::Sweep(double seconds) {
    const engine::Scene& scene = app_->GetScene();
    // sweepPhase_ carries the place on the zig-zag from one sweep to the next. A press on a button
    // would click it instead of raking, so the start moves on in 0.05 s steps until the point is
    // clear or the search limit is reached.
    float at = sweepPhase_;
    for (float tried = 0.0f; tried < kSweepPathSeconds; tried += kSearchStepSeconds) {
        const engine::Node* hit = engine::HitTest(scene, app::SweepPoint(at));
        if (engine::FindInParents<engine::Button>(hit) == nullptr) break;
        at += kSearchStepSeconds;
    }
    const float frame = options_.frameSeconds;
    app_->Pointer(app::PointerPhase::Down, app::SweepPoint(at));
    app_->Frame(frame);
    for (double t = 0.0; t + 1e-9 < seconds; t += frame) {
        at += frame;
        app_->Pointer(app::PointerPhase::Move, app::SweepPoint(at));
        app_->Frame(frame);
        playedSeconds_ += frame;
    }
    app_->Pointer(app::PointerPhase::Up, app::SweepPoint(at));
    app_->Frame(frame);
    sweepPhase_ = at;
}

void GameDriver::Stroke(float fromX, float fromY, float toX, float toY, double seconds) {
    const float frame = options_.frameSeconds;
    // At least one move, so the pointer reaches the far end. At 1/30 s a 0.15 s stroke gives 4
    // moves; with the press and release frames it takes 6 frames, or 0.2 s of play.
    const int moves = std::max(1, static_cast<int>(seconds / frame));
    app_->Pointer(app::PointerPhase::Down, {fromX, fromY});
    app_->Frame(frame);
    for (int i = 1; i <= moves; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        app_->Pointer(app::PointerPhase::Move,
                      {fromX + (toX - fromX) * t, fromY + (toY - fromY) * t});
        app_->Frame(frame);
        playedSeconds_ += frame;
    }
    app_->Pointer(app::PointerPhase::Up, {toX, toY});
    app_->Frame(frame);
    playedSeconds_ += 2 * frame;
}

void GameDriver::Away(double seconds) {
    // The clock moves before the restart, so the checks the game runs as it starts see the time as
    // gone.
    if (engine::ManualWallClock* wall = app_->GetManualWallClock()) wall->Advance(seconds);
    app_->Restart();
    app::RegisterEngineOperations(*app_);
    WaitForGameScene();
}

bool GameDriver::Screenshot(const std::string& path) {
    return app_->Screenshot(path);
}

nlohmann::json GameDriver::State() const {
    return app_->Dump();
}

double GameDriver::WallClock() const {
    return app_->GetWallClock().NowUnixSeconds();
}

double MoneyValue(const nlohmann::json& text) {
    if (text.is_number()) return text.get<double>();
    if (!text.is_string()) return 0.0;
    return std::strtod(text.get_ref<const std::string&>().c_str(), nullptr);
}

}  // namespace balance
