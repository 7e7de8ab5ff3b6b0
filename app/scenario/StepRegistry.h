// The steps a scenario script can use, by name, and what a step handler may do
// with the running app. The runner's own steps ("advance", "tap", "call", ...)
// are registered here too; modules add theirs from the app's wiring code:
//
//   app::RegisterStep("sweep", [](app::StepContext& context, const nlohmann::json& step) {
//       ... context.App().Pointer(...); context.RunFrame(); ...
//   }, {.options = {}, .validate = CheckSeconds("sweep")});
//
// Validation runs for the whole script before any step runs, so a handler may
// rely on the shape its validator accepted. Main thread only.
#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/script/Script.h"

namespace app {

class GameApp;

// Thrown by a handler when its step cannot go on (a button that is not there, a
// file that cannot be written); the run stops with exit code 1. The message is
// what was expected and what was found, without the file and step prefix.
class StepFailed : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// What a step handler works with: the app, the script, and the frame stepping
// that keeps the wall clock moving with real time.
class StepContext {
  public:
    StepContext(GameApp& app, const engine::script::Script& script);

    GameApp& App() { return app_; }
    const engine::script::Script& Script() const { return script_; }
    const engine::script::ScriptStep& Step() const { return *step_; }

    // Runs one frame of the fixed frame time (the app moves a manual wall clock with it).
    void RunFrame();
    // Runs as many whole frames as cover realSeconds (none for 0); the game clock
    // follows its time scale.
    void RunFrames(double realSeconds);
    // How many whole frames cover realSeconds (at least one); throws StepFailed
    // beyond kMaxFramesAtOnce (a frame time of 1e-30 s), which would never end.
    long long FramesFor(double realSeconds) const;
    // Seconds of real time one frame advances.
    float FrameSeconds() const;

    // A path from the script: relative to the script's folder unless absolute.
    std::filesystem::path Resolve(const std::string& path) const;

    // The app's dump plus "calls", as the "dump" step writes it.
    nlohmann::json Dump() const;
    // Records the result of an operation call for the dump's "calls".
    void RecordCall(const std::string& operation, const nlohmann::json& result);

    // Prints a failed check (prefixed with the file and step) and lets the run go
    // on; the run then exits 1. Checks use this, so one run shows every mismatch.
    void ReportFailure(const std::string& message);
    int FailureCount() const { return failures_; }

    // Runner internals: the step being run.
    void SetStep(const engine::script::ScriptStep& step) { step_ = &step; }

  private:
    GameApp& app_;
    const engine::script::Script& script_;
    const engine::script::ScriptStep* step_ = nullptr;
    nlohmann::json calls_ = nlohmann::json::array();
    int failures_ = 0;
};

// Runs one step; the step object is passed whole (its own key and its options).
using StepHandler = std::function<void(StepContext& context, const nlohmann::json& step)>;

// Adds (or replaces) a step kind. schema.options lists the extra keys the step
// takes; schema.validate checks its shape before the run.
void RegisterStep(std::string name, StepHandler handler, engine::script::StepSchema schema = {});

// The shapes of every registered step, for validating a script.
engine::script::StepSchemas RegisteredStepSchemas();
// The handler of a registered step, or nullptr.
const StepHandler* FindStepHandler(const std::string& name);

// Validators for the common shapes of a step's own value, reusable by modules.
// Each returns "expected ..." for a wrong value.
std::function<std::optional<std::string>(const nlohmann::json&)> CheckSeconds(std::string key);
std::function<std::optional<std::string>(const nlohmann::json&)> CheckText(std::string key);

}  // namespace app
