/*
 * Keeps the reader's place as a stack of steps and turns it into a path for log lines, logging
 * early refusals in full and counting the rest for one closing line.
 */
#include "core/data/RecordJson.h"

#include "engine/core/Log.h"

namespace core::detail {

namespace {
// Enough lines to diagnose a damaged file without flooding the log.
constexpr int kLoggedRefusals = 8;
}  // namespace

std::string OverlayTrail::Path() const {
    std::string path;
    for (const Step& step : steps_) {
        // A list step has a null name: steps task, 2, targetNum give "task[2].targetNum".
        if (step.name) {
            if (!path.empty()) path += '.';
            path += step.name;
        } else {
            path += '[' + std::to_string(step.index) + ']';
        }
    }
    return path.empty() ? "(root)" : path;
}

void OverlayTrail::Refuse(std::string_view expected) {
    if (refused_++ < kLoggedRefusals) {
        engine::LogWarning(root_ + ": " + Path() + " is not " + std::string(expected) +
                           "; kept the old value");
    }
}

void OverlayTrail::Finish() const {
    // Up to eight refusals have each had their own line, so the total appears from the ninth on.
    if (refused_ > kLoggedRefusals) {
        engine::LogWarning(root_ + ": " + std::to_string(refused_) +
                           " members refused in all, each kept its old value");
    }
}

}  // namespace core::detail
