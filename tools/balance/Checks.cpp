#include "Checks.h"

#include <algorithm>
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

// The first 45 minutes are where the sea points come every few minutes; later in the hour a
// player without ads meets fewer boxes (see the report in the issue) and the check would
// measure that instead of the content.
constexpr double kNewsWindowSeconds = 2700;

// When the first return came, if it came before sea point 5 was reached; negative if not.
double FirstReturnBeforeSeaFive(const Recorder& recorder) {
    const double back = recorder.MilestoneSeconds("first return");
    const double five = recorder.MilestoneSeconds("sea 5");
    if (back < 0 || (five >= 0 && five < back)) return -1;
    return back;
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
        {"first return, before sea 5", FirstReturnBeforeSeaFive(recorder), 3600},
        {"longest wait for something new, first 45 minutes",
         recorder.LongestGapWithoutNews(std::min(played, kNewsWindowSeconds)), 300},
    };
    bool ok = true;
    for (const Target& target : targets) {
        const bool held = target.seconds >= 0 && target.seconds <= target.most;
        ok = ok && held;
        out << (held ? "ok    " : "FAILED") << "  " << target.what << ": " << Clock(target.seconds)
            << " (at most " << Clock(target.most) << ")\n";
    }
    out << "        longest wait for something new, whole run: "
        << Clock(recorder.LongestGapWithoutNews(played)) << "\n";
    return ok;
}

}  // namespace balance
