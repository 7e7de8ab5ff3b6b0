// A scenario script read from its file and checked as a whole before anything
// runs: the header (seed, wall clock, frame time) and the list of steps, each an
// object with one step key ({"advance": 10}, {"drag": [...], "duration": 0.4}).
//
// Which steps exist, which extra keys each takes and how its value is checked is
// given by the caller (a StepSchemas map), so modules can add steps of their own.
// Every problem is reported as one line naming the file and, for a step, its
// number (counted from 1) and key:
//   tests/scenarios/x.json: step 3 ("drag"): expected an array of at least two [x, y] points
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::script {

// Bounds on what a run may ask for, so a slip of the keyboard (1e300 seconds, a
// frame time of 1e-30) is refused with one line instead of running for ever.
inline constexpr double kMaxRunSeconds = 1e6;  // one step, or --quit-after: over 11 days
inline constexpr double kMaxFramesAtOnce = 1e8;
inline constexpr double kMaxWallClockUnixSeconds = 253402300799.0;  // 9999-12-31 23:59:59 UTC

// A script that cannot run; what() is the whole line to print.
class ScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct StepSchema {
    // Keys the step takes besides its own ("duration" for "drag"). "comment" is
    // allowed on every step.
    std::vector<std::string> options;
    // Checks the whole step object; returns what was expected ("expected a
    // number of seconds >= 0"), or nullopt when it is fine. May be empty.
    std::function<std::optional<std::string>(const nlohmann::json& step)> validate;
};

using StepSchemas = std::map<std::string, StepSchema, std::less<>>;

struct ScriptStep {
    std::size_t number = 0;  // counted from 1, as error lines show it
    std::string key;         // the step's kind: "advance", "call", ...
    nlohmann::json body;     // the whole step object
};

struct Script {
    std::string path;  // as given, for error lines
    std::optional<std::uint64_t> seed;
    std::optional<double> wallClockUnixSeconds;
    std::optional<float> frameSeconds;
    std::optional<bool> dev;             // development keys on (the --dev flag)
    std::optional<std::string> adsMode;  // the desktop ad network's behaviour (--ads)
    // False: the opening story, the stories after tasks and the one-off hints count as seen.
    std::optional<bool> guides;
    // False: no boost offer comes into the bag by itself.
    std::optional<bool> adsGainOffers;
    std::vector<ScriptStep> steps;
};

// Reads and checks a script file; throws ScriptError with the line to print.
Script LoadScript(const std::string& path, const StepSchemas& schemas);

// The same for a script already in memory; displayPath names it in errors.
Script ParseScript(std::string_view text, const std::string& displayPath,
                   const StepSchemas& schemas);

// Reads only the header of a script file, ignoring its steps; nullopt when the
// file cannot be read or its header is malformed (LoadScript says why).
std::optional<Script> ReadScriptHeader(const std::string& path);

// A text in double quotes with JSON escapes, for error lines: a key holding a
// newline or a quote still gives one readable line.
std::string Quoted(std::string_view text);

// "tests/x.json: step 3 (\"drag\"): " — the start of a line about a step.
std::string StepPrefix(const std::string& path, const ScriptStep& step);

}  // namespace engine::script
