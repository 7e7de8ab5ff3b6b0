/*
 * Plays a scenario script in three stretches, split by its "interrupt" marker steps: setup, the
 * flow and the closing steps. LoadFlow finds the markers, FlowOptions and StartGame bring up a
 * headless game for the script, and a FlowPlayer then walks the steps through the handlers in the
 * step registry. The player's position, unfinished "advance" and frame count persist between
 * calls, so RunFlow can stop at a frame limit and be called again to go on. RunAfter takes its
 * start from the "end" marker instead, so it also works on a fresh player.
 */
#include "tests/app/interrupt/FlowPlayer.h"

#include <cmath>

#include "app/GameSetup.h"
#include "app/scenario/EngineOperations.h"
#include "app/scenario/MonkeyStep.h"
#include "app/scenario/ScenarioRunner.h"
#include "app/scenario/SweepStep.h"
#include "engine/time/Time.h"

namespace interrupt {

namespace {

constexpr const char* kMarker = "interrupt";

// The handler does nothing, because RunFlow and LoadFlow read the marker from the step itself. The
// schema rejects other values while the script loads.
void RegisterMarker() {
    app::RegisterStep(
        kMarker, [](app::StepContext&, const nlohmann::json&) {},
        engine::script::StepSchema{
            {}, [](const nlohmann::json& step) -> std::optional<std::string> {
                const auto& value = step.at(kMarker);
                if (value == "begin" || value == "milestone" || value == "end") {
                    return std::nullopt;
                }
                return "expected \"begin\", \"milestone\" or \"end\"";
            }});
}

// Whole frames an "advance" runs, as the runner counts them.
long long AdvanceFrames(double seconds, float frameSeconds) {
    // Written as a negation so that NaN also gives no frames.
    if (!(seconds > 0.0)) return 0;
    // The small subtraction absorbs float rounding: 1.0 s at 0.02f divides to just over 50, which
    // would otherwise round up to 51 frames.
    const double count = std::ceil(seconds / static_cast<double>(frameSeconds) - 1e-3);
    return static_cast<long long>(std::max(1.0, count));
}

}  // namespace

Flow LoadFlow(const std::string& path) {
    app::RegisterSweepStep();
    app::RegisterMonkeyStep();
    RegisterMarker();
    Flow flow;
    // The schemas are collected here, so the three registrations above have to come first.
    flow.script = engine::script::LoadScript(path, app::RegisteredStepSchemas());
    std::optional<std::size_t> begin;
    std::optional<std::size_t> end;
    for (std::size_t i = 0; i < flow.script.steps.size(); ++i) {
        const auto& step = flow.script.steps[i];
        if (step.key != kMarker) continue;
        // If a marker is repeated, the last one counts.
        if (step.body.at(kMarker) == "begin") begin = i;
        if (step.body.at(kMarker) == "end") end = i;
    }
    if (!begin || !end || *end < *begin) {
        throw engine::script::ScriptError(
            path +
            ": expected an {\"interrupt\": \"begin\"} step and a later "
            "{\"interrupt\": \"end\"} step");
    }
    flow.begin = *begin;
    flow.end = *end;
    return flow;
}

app::AppOptions FlowOptions(const Flow& flow, const std::string& dataDir,
                            std::optional<double> wallClock) {
    app::AppOptions options;
    options.headless = true;
    options.dataDir = dataDir;
    app::ApplyScenarioOptions(flow.script.path, options);
    // Must follow ApplyScenarioOptions, so that the caller's time wins over the header's.
    if (wallClock) options.wallClock = wallClock;
    return options;
}

std::unique_ptr<app::GameApp> StartGame(const app::AppOptions& options) {
    auto game = std::make_unique<app::GameApp>(options);
    app::InstallGame(*game);
    if (!game->Start()) return nullptr;
    if (options.frameSeconds) game->GetClock().SetFixedFrameSeconds(*options.frameSeconds);
    app::RegisterEngineOperations(*game);
    return game;
}

FlowPlayer::FlowPlayer(app::GameApp& app, const Flow& flow)
    : app_(app), flow_(flow), context_(app, flow.script) {}

// A failed check only raises the context's failure count, so comparing the count before and after
// turns it into an exception.
void FlowPlayer::RunStep(const engine::script::ScriptStep& step) {
    context_.SetStep(step);
    const app::StepHandler* handler = app::FindStepHandler(step.key);
    const int failures = context_.FailureCount();
    (*handler)(context_, step.body);
    if (context_.FailureCount() != failures) {
        throw app::StepFailed("step " + std::to_string(step.number) + " " + step.body.dump() +
                              " failed its check");
    }
}

void FlowPlayer::RunSetup() {
    for (; next_ < flow_.begin; ++next_) RunStep(flow_.script.steps[next_]);
}

void FlowPlayer::RunFlow(long long frames, const std::function<void(long long)>& atBoundary,
                         const std::function<void()>& atMarker) {
    if (next_ < flow_.begin) RunSetup();
    // The limit is tested before every step, so steps after the last allowed frame stay unrun,
    // even those that take no frames.
    while (!FlowDone() && frames_ < frames) {
        if (advanceLeft_ > 0) {
            lastStep_ = next_;
            context_.RunFrame();
            --advanceLeft_;
            ++frames_;
            // Until the last frame, next_ stays on the "advance": stopping a 50-frame one after 20
            // leaves 30 for the next call.
            if (advanceLeft_ == 0) ++next_;
            if (atBoundary) atBoundary(frames_);
            continue;
        }
        const engine::script::ScriptStep& step = flow_.script.steps[next_];
        if (step.key == "advance") {
            advanceLeft_ =
                AdvanceFrames(step.body.at("advance").get<double>(), context_.FrameSeconds());
            if (advanceLeft_ == 0) ++next_;
            continue;
        }
        // Other steps may run frames of their own; they finish whole, so frames_ can pass the
        // limit.
        const std::uint64_t before = app_.GetClock().Frame().frameIndex;
        RunStep(step);
        ++next_;
        const auto ran = static_cast<long long>(app_.GetClock().Frame().frameIndex - before);
        // next_ has already moved on, so FlowDone() is true inside the callback for "end".
        if (step.key == kMarker && step.body.at(kMarker) != "begin" && atMarker) atMarker();
        if (ran > 0) {
            lastStep_ = next_ - 1;
            frames_ += ran;
            if (atBoundary) atBoundary(frames_);
        }
    }
}

std::string FlowPlayer::LastStep() const {
    const auto& step = flow_.script.steps[lastStep_];
    return "step " + std::to_string(step.number) + " " + step.body.dump();
}

std::vector<std::string> FlowPlayer::RunAfter() {
    std::vector<std::string> problems;
    // The runner registers the engine's operations again after a restart; so do we.
    app::RegisterEngineOperations(app_);
    for (std::size_t i = flow_.end + 1; i < flow_.script.steps.size(); ++i) {
        const auto& step = flow_.script.steps[i];
        try {
            RunStep(step);
        } catch (const std::exception& error) {
            problems.push_back(std::string("the closing steps stopped: ") + error.what());
            // Later steps build on earlier ones, so the first failure ends the run.
            break;
        }
    }
    return problems;
}

}  // namespace interrupt
