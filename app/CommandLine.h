// The command line of the deepreel program: flags to AppOptions, with one clear
// line for anything it does not understand. main() prints that line and exits 2.
#pragma once

#include <string>
#include <vector>

#include "app/GameApp.h"

namespace app {

struct CommandLine {
    enum class Action { Run, Help, Error };
    Action action = Action::Run;
    AppOptions options;
    std::string tourDir;  // --tour: render the screenshot tour into this folder and exit
    std::string error;    // the line to print for Action::Error
};

// Parses the arguments after the program name. Flags take their value as the
// next argument or after "=" ("--seed 7", "--seed=7").
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The --help text.
std::string UsageText();

}  // namespace app
