#include "Checks.h"

#include <cstdio>
#include <string>

namespace balance {
namespace {

std::string Clock(double seconds) {
    if (seconds < 0) return "never";
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d", static_cast<int>(seconds) / 60,
                  static_cast<int>(seconds) % 60);
    return text;
}

}  // namespace

bool CheckEarlyTargets(const Recorder& recorder, std::ostream& out) {
    const double played = recorder.Samples().empty() ? 0 : recorder.Samples().back().playSeconds;
    struct Target {
        const char* what;
        double seconds;  // what the run gave; negative: never
        double most;     // the target's limit
    };
    const Target targets[] = {
        {"first upgrade", recorder.MilestoneSeconds("first upgrade"), 120},
        {"first crew member", recorder.MilestoneSeconds("first crew member"), 180},
        {"first new sea (sea 2)", recorder.MilestoneSeconds("sea 2"), 300},
        {"longest wait for something new", recorder.LongestGapWithoutNews(played), 300},
    };
    bool ok = true;
    for (const Target& target : targets) {
        const bool held = target.seconds >= 0 && target.seconds <= target.most;
        ok = ok && held;
        out << (held ? "ok    " : "FAILED") << "  " << target.what << ": " << Clock(target.seconds)
            << " (at most " << Clock(target.most) << ")\n";
    }
    return ok;
}

}  // namespace balance
