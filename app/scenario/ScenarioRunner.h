// Runs a scenario script (a JSON list of steps: advance time, tap, drag, call
// operations, dump and check the state) against the real app, frame by frame.
// Used by `deepreel --script FILE`, by the scenario tests and by tools.
//
// How main() uses it:
//
//   app::AppOptions options = ParseCommandLine(...);
//   if (!options.scriptPath.empty()) app::ApplyScenarioOptions(options.scriptPath, options);
//   app::GameApp game(options);
//   if (!options.scriptPath.empty()) return app::RunScenario(game, options.scriptPath);
//
// RunScenario starts the app itself (after the script's header is applied), so
// main must not call Start() first on a scripted run.
#pragma once

#include <string>

namespace app {

class GameApp;
struct AppOptions;

// Exit codes of a scripted run.
inline constexpr int kScenarioPassed = 0;
inline constexpr int kScenarioFailed = 1;     // an expectation or a step failed
inline constexpr int kScenarioMalformed = 2;  // bad script, unknown step, operation error

// Copies the script's "seed", "wallClock" and "frameTime" into the options (they
// override the command line) and makes the wall clock manual, starting at the
// system time when neither the script nor the command line gives one, so frames
// move the calendar exactly. Call before constructing the GameApp. A script that
// cannot be read is left as it is; RunScenario reports it.
void ApplyScenarioOptions(const std::string& scriptPath, AppOptions& options);

// Reads and validates the whole script, applies its header, starts the app and
// runs every step. Prints one line per failure to stderr naming the file and the
// step. Returns kScenarioPassed, kScenarioFailed or kScenarioMalformed; a
// malformed script runs no step at all.
int RunScenario(GameApp& app, const std::string& scriptPath);

}  // namespace app
