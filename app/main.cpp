// The deepreel program: parses the command line, then either runs a scenario
// script or the interactive loop.
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/GameSetup.h"
#include "app/Tour.h"
#include "app/scenario/ScenarioRunner.h"

// Chooses one of three ways to run: tour, script or interactive loop. The exit code is 0 for help,
// 2 for a bad command line, 1 when the interactive game cannot start, and otherwise whatever the
// chosen run returns.
int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const app::CommandLine commandLine = app::ParseCommandLine(arguments);
    switch (commandLine.action) {
        case app::CommandLine::Action::Help:
            std::fputs(app::UsageText().c_str(), stdout);
            return 0;
        case app::CommandLine::Action::Error:
            std::fprintf(stderr, "%s\n", commandLine.error.c_str());
            return 2;
        case app::CommandLine::Action::Run:
            break;
    }

    app::AppOptions options = commandLine.options;
    // The tour is tested first, so it wins over a script given alongside it; RunTour sets its own
    // script path for each language.
    if (!commandLine.tourDir.empty()) return app::RunTour(options, commandLine.tourDir);
    if (!options.scriptPath.empty()) {
        // The script may change the options, so it is applied before the app is built from them.
        app::ApplyScenarioOptions(options.scriptPath, options);
        app::GameApp game(options);
        app::InstallGame(game);
        const int result = app::RunScenario(game, options.scriptPath);
        game.Shutdown();
        return result;
    }
    app::GameApp game(options);
    app::InstallGame(game);
    if (!game.Start()) return 1;
    const int result = game.RunLoop();
    game.Shutdown();
    return result;
}
