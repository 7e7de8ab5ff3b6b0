/*
 * Keeps one table of step kinds by name, which registration fills and script validation and the
 * step lookup read. Each way into the table first makes sure the built-in steps are there.
 * StepContext is what a running handler holds: it turns seconds into fixed frames, collects call
 * results for the dump and counts failed checks.
 */
#include "app/scenario/StepRegistry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>

#include "app/GameApp.h"
#include "app/scenario/BuiltinSteps.h"

namespace app {

namespace {

struct Entry {
    StepHandler handler;
    engine::script::StepSchema schema;
};

// A local static is built on first use, so registering a step works even during static
// initialisation.
std::map<std::string, Entry>& Entries() {
    static std::map<std::string, Entry> entries;
    return entries;
}

// The runner's own steps go in before anything a module adds, so a module may
// replace one of them on purpose.
void EnsureBuiltins() {
    static bool done = false;
    if (done) return;
    // Set before the call, because RegisterStep comes back through here and would otherwise
    // recurse without end.
    done = true;
    RegisterBuiltinSteps();
}

}  // namespace

// Both arguments are kept by reference and must outlive the context.
StepContext::StepContext(GameApp& app, const engine::script::Script& script)
    : app_(app), script_(script) {}

void StepContext::RunFrame() {
    // GameApp::Frame moves a manual wall clock on by the same real time.
    app_.Frame(FrameSeconds());
}

void StepContext::RunFrames(double realSeconds) {
    // FramesFor never returns less than 1, so zero and negative times have to stop here.
    if (!(realSeconds > 0.0)) return;
    const long long frames = FramesFor(realSeconds);
    for (long long i = 0; i < frames; ++i) RunFrame();
}

long long StepContext::FramesFor(double realSeconds) const {
    const double frame = static_cast<double>(FrameSeconds());
    // 10 s at 0.0166667 s is 599.998 frames: that means 600, not 601.
    const double count = std::max(1.0, std::ceil(realSeconds / frame - 1e-3));
    // Also catches the infinite count a frame time of 0 gives; converting such a value to long
    // long would be undefined.
    if (!(count <= engine::script::kMaxFramesAtOnce)) {
        char line[160];
        std::snprintf(line, sizeof line,
                      "%g s at %g s a frame would run %g frames; one step runs at most %g",
                      realSeconds, frame, count, engine::script::kMaxFramesAtOnce);
        throw StepFailed(line);
    }
    return static_cast<long long>(count);
}

float StepContext::FrameSeconds() const {
    return app_.GetClock().FixedFrameSeconds();
}

std::filesystem::path StepContext::Resolve(const std::string& path) const {
    std::filesystem::path given(path);
    if (given.is_absolute()) return given;
    // For a script at scripts/a.json, "out/b.json" becomes scripts/out/b.json.
    return std::filesystem::path(script_.path).parent_path() / given;
}

nlohmann::json StepContext::Dump() const {
    nlohmann::json dump = app_.Dump();
    // Setting a text key on a JSON array or number throws, so such a dump gives way to an empty
    // object.
    if (!dump.is_object()) dump = nlohmann::json::object();
    dump["calls"] = calls_;
    return dump;
}

void StepContext::RecordCall(const std::string& operation, const nlohmann::json& result) {
    calls_.push_back({{"op", operation}, {"result", result}});
}

void StepContext::ReportFailure(const std::string& message) {
    ++failures_;
    // Before the first SetStep there is no step to name, and the prefix is the script path alone.
    std::cerr << (step_ ? engine::script::StepPrefix(script_.path, *step_) : script_.path + ": ")
              << message << '\n';
}

void RegisterStep(std::string name, StepHandler handler, engine::script::StepSchema schema) {
    EnsureBuiltins();
    // Assignment rather than emplace, so a later registration under the same name wins.
    Entries()[std::move(name)] = Entry{std::move(handler), std::move(schema)};
}

engine::script::StepSchemas RegisteredStepSchemas() {
    EnsureBuiltins();
    engine::script::StepSchemas schemas;
    for (const auto& [name, entry] : Entries()) schemas.emplace(name, entry.schema);
    return schemas;
}

// The pointer stays valid as the table grows, since map nodes do not move and no entry is erased.
// Registering the same name again changes the handler it points to.
const StepHandler* FindStepHandler(const std::string& name) {
    EnsureBuiltins();
    auto it = Entries().find(name);
    return it == Entries().end() ? nullptr : &it->second.handler;
}

std::function<std::optional<std::string>(const nlohmann::json&)> CheckSeconds(std::string key) {
    // The key is moved into the lambda, which lives on in the schema after this call returns.
    return [key = std::move(key)](const nlohmann::json& step) -> std::optional<std::string> {
        const nlohmann::json& value = step.at(key);
        if (!value.is_number() || !(value.get<double>() >= 0.0) ||
            value.get<double>() > engine::script::kMaxRunSeconds) {
            return "expected a number of seconds >= 0, at most 1000000";
        }
        return std::nullopt;
    };
}

std::function<std::optional<std::string>(const nlohmann::json&)> CheckText(std::string key) {
    return [key = std::move(key)](const nlohmann::json& step) -> std::optional<std::string> {
        const nlohmann::json& value = step.at(key);
        if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
            return "expected a non-empty text";
        }
        return std::nullopt;
    };
}

}  // namespace app
