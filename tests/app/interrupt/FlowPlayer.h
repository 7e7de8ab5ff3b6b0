// A scripted flow for the interrupt check: a scenario script (docs/scenarios.md) whose
// steps are cut in three by marker steps. The steps before {"interrupt": "begin"} set the
// game up; those up to {"interrupt": "end"} are the flow that gets interrupted, with
// {"interrupt": "milestone"} after each point where the flow has settled in a state the
// player may keep (every grant landed, nothing paid for and missing); the steps after
// "end" show that nothing is locked once the game starts again (the panel still opens,
// the offer can be taken again).
//
// FlowPlayer runs those steps on an app through the scenario runner's own step handlers
// and counts the frames of the flow, so a run can stop after any frame: inside an
// "advance" at any frame, after any other step once it is whole (a tap is one press).
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/scenario/StepRegistry.h"
#include "engine/script/Script.h"

namespace interrupt {

struct Flow {
    engine::script::Script script;
    std::size_t begin = 0;  // index of the "begin" marker
    std::size_t end = 0;    // index of the "end" marker
};

// Registers the marker step, then reads and checks the flow; throws
// engine::script::ScriptError with the line to print.
Flow LoadFlow(const std::string& path);

// The app options of a flow's header on the given data folder; `wallClock` replaces the
// header's start time when given (a start after a kill goes on from the time of death).
app::AppOptions FlowOptions(const Flow& flow, const std::string& dataDir,
                            std::optional<double> wallClock = std::nullopt);

// A started game with its operations, as `deepreel --script` has it; nullptr when the
// start failed.
std::unique_ptr<app::GameApp> StartGame(const app::AppOptions& options);

// Real seconds from a start until the game scene is up and its operations answer.
inline constexpr double kLoadSeconds = 7.0;

class FlowPlayer {
  public:
    FlowPlayer(app::GameApp& app, const Flow& flow);

    // The steps before "begin"; a failing step throws (the flow itself is wrong).
    void RunSetup();

    // Runs the flow until `frames` frames of it have run or it ends. `atBoundary` runs
    // after every point the run could stop at, with the frames so far; `atMarker` at every
    // "milestone" and at "end". A failing step throws.
    void RunFlow(long long frames, const std::function<void(long long)>& atBoundary = {},
                 const std::function<void()>& atMarker = {});
    bool FlowDone() const { return next_ > flow_.end; }
    long long FlowFrames() const { return frames_; }
    // The step that ran the latest frame, as "step 12 {\"tap\": ...}".
    std::string LastStep() const;

    // The steps after "end" on the app as it is now; one line per failed check or step.
    std::vector<std::string> RunAfter();

  private:
    void RunStep(const engine::script::ScriptStep& step);

    app::GameApp& app_;
    const Flow& flow_;
    app::StepContext context_;
    std::size_t next_ = 0;       // the next step to run
    long long advanceLeft_ = 0;  // frames still to run of the current "advance"
    long long frames_ = 0;       // frames of the flow run so far
    std::size_t lastStep_ = 0;   // the step that ran the latest frame
};

}  // namespace interrupt
