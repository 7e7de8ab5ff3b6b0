// The interrupt-anywhere check of one flow. The flow runs once whole to learn its frames
// and the states a player may be left in: the state before it, each milestone, the state
// at its end (and any state a flow adds, such as a grant kept without its optional
// double). Then it runs again and again, stopped after one frame of it each time, either
// closed as a player closes the game (GameApp::Restart: the stores flushed, a fresh start
// on the same data) or killed with SIGKILL in a process of its own (nothing flushed) and
// started again in this one. After each start the ledger must be one of those states,
// and no later than the flow had reached: at the moment of a close, or a second before a
// kill (the write-behind may lose that second, never a payment without its goods). The
// flow's closing steps must then still pass: nothing is locked.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tests/app/interrupt/Ledger.h"

namespace interrupt {

struct CheckPlan {
    std::string flowPath;
    std::vector<std::string> ignored;  // ledger paths the flow may change by itself
    // Numeric paths of a grant the flow doubles: the end state with these at the
    // single grant (half-way between before and end) is one more state to keep.
    std::vector<std::string> doubled;
    std::size_t closePoints = 50;  // at most; every frame when the flow is shorter
    std::size_t killPoints = 6;
    std::string scratchName;  // a folder of its own under the temporary folder
};

struct Violation {
    std::string interrupt;  // "close" or "kill"
    long long frame = 0;    // frames of the flow run before it
    std::string where;      // the step it stopped in
    std::vector<std::string> problems;
};

struct CheckResult {
    long long flowFrames = 0;
    std::size_t closesTried = 0;
    std::size_t killsTried = 0;
    std::vector<std::string> setupProblems;  // the flow itself failed: nothing was checked
    std::vector<Violation> violations;
};

CheckResult RunInterruptCheck(const CheckPlan& plan);

}  // namespace interrupt
