/*
 * Takes a scripted run from file to exit code: the script's header settings go into the options
 * before the app exists, and again into the app around its start, then the steps run in order
 * through their registered handlers. One StepContext lives through all the steps and gathers the
 * failed checks. A handler that throws ends the run at once, while a check reported through the
 * context lets it go on and only changes the exit code at the end.
 */
#include "app/scenario/ScenarioRunner.h"

#include <iostream>

#include "app/GameApp.h"
#include "app/scenario/EngineOperations.h"
#include "app/scenario/StepRegistry.h"
#include "engine/core/Random.h"
#include "engine/script/Script.h"

namespace app {

void ApplyScenarioOptions(const std::string& scriptPath, AppOptions& options) {
    if (auto header = engine::script::ReadScriptHeader(scriptPath)) {
        if (header->seed) options.seed = header->seed;
        if (header->wallClockUnixSeconds) options.wallClock = header->wallClockUnixSeconds;
        if (header->frameSeconds) options.frameSeconds = header->frameSeconds;
        if (header->dev) options.dev = *header->dev;
        if (header->adsMode) options.adsMode = *header->adsMode;
        if (header->guides) options.guides = *header->guides;
        if (header->adsGainOffers) options.adsGainOffers = *header->adsGainOffers;
    }
    // A scripted run moves the calendar with its frames only, never by itself.
    if (!options.wallClock) options.wallClock = engine::SystemWallClock().NowUnixSeconds();
}

namespace {

// Applies the header to the app where main did not already (ApplyScenarioOptions);
// false with a printed line when the script needs what the app cannot give.
bool ApplyHeader(GameApp& app, const engine::script::Script& script) {
    if (script.frameSeconds) app.GetClock().SetFixedFrameSeconds(*script.frameSeconds);
    if (script.wallClockUnixSeconds) {
        engine::ManualWallClock* wall = app.GetManualWallClock();
        if (!wall) {
            std::cerr << script.path
                      << ": the app's wall clock is not manual, so \"wallClock\" cannot be set "
                         "(run with --wall-clock or through ApplyScenarioOptions)\n";
            return false;
        }
        wall->Set(*script.wallClockUnixSeconds);
    }
    return true;
}

}  // namespace

int RunScenario(GameApp& app, const std::string& scriptPath) {
    engine::script::Script script;
    // Loading comes before anything touches the app, so a malformed script returns with the app
    // neither started nor changed.
    try {
        script = engine::script::LoadScript(scriptPath, RegisteredStepSchemas());
    } catch (const engine::script::ScriptError& error) {
        std::cerr << error.what() << '\n';
        return kScenarioMalformed;
    }
    if (!ApplyHeader(app, script)) return kScenarioMalformed;
    if (!app.Start()) {
        std::cerr << scriptPath << ": the app did not start\n";
        return kScenarioFailed;
    }
    // Start may have set the clock up from the options; the script has the last word.
    if (script.frameSeconds) app.GetClock().SetFixedFrameSeconds(*script.frameSeconds);
    // When the options already carry this seed the generator is left as Start left it; seeding
    // again would restart its sequence.
    if (script.seed && app.Options().seed != script.seed) app.GetRandom().Seed(*script.seed);
    RegisterEngineOperations(app);

    StepContext context(app, script);
    int code = kScenarioPassed;
    // The step is taken by reference because the context keeps its address to prefix failure
    // messages.
    for (const auto& step : script.steps) {
        context.SetStep(step);
        // Not checked for null: the script was validated against the schemas of this same
        // registry, so its step names have handlers.
        const StepHandler* handler = FindStepHandler(step.key);
        // The std::exception catch must stay last, since StepFailed derives from it and would
        // otherwise be printed as an unexpected error.
        try {
            (*handler)(context, step.body);
        } catch (const engine::script::OperationError& error) {
            std::cerr << engine::script::StepPrefix(scriptPath, step) << error.what() << '\n';
            code = kScenarioMalformed;
        } catch (const StepFailed& error) {
            std::cerr << engine::script::StepPrefix(scriptPath, step) << error.what() << '\n';
            code = kScenarioFailed;
        } catch (const std::exception& error) {
            std::cerr << engine::script::StepPrefix(scriptPath, step)
                      << "unexpected error: " << error.what() << '\n';
            code = kScenarioFailed;
        }
        if (code != kScenarioPassed) break;
        // A restart may have dropped the registry's engine operations with the game.
        if (step.key == "restart") RegisterEngineOperations(app);
    }
    app.Shutdown();

    // Reported checks only turn a pass into a failure. Two failed checks followed by an operation
    // error still exit with kScenarioMalformed, and the count of 2 is printed as well.
    if (code == kScenarioPassed && context.FailureCount() > 0) code = kScenarioFailed;
    if (code == kScenarioPassed) {
        std::cout << scriptPath << ": " << script.steps.size() << " steps passed\n";
    } else if (context.FailureCount() > 0) {
        std::cout << scriptPath << ": " << context.FailureCount() << " check(s) failed\n";
    }
    return code;
}

}  // namespace app
