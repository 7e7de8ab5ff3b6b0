/*
 * Keeps requests in arrival order and releases them one at a time. Update measures how long the
 * screen has been free; both it and Request call ShowFirstReady once IsSettled holds. Each release
 * restarts the 0.5 s wait.
 */
#include "ui/ScreenQueue.h"

#include <algorithm>

namespace ui {

bool ScreenQueue::IsSettled() const {
    // The screen is asked again because it may have become busy since the last Update.
    return freeSeconds_ >= kSettleSeconds && (!isScreenFree_ || isScreenFree_());
}

void ScreenQueue::Request(const std::string& name, std::function<void()> show,
                          std::function<bool()> isReady) {
    if (!show || IsWaiting(name)) return;
    // Queued even on a settled screen, so an older request that has become ready goes first.
    waiting_.push_back({name, std::move(show), std::move(isReady)});
    if (IsSettled()) ShowFirstReady();
}

void ScreenQueue::Cancel(const std::string& name) {
    std::erase_if(waiting_, [&name](const Pending& request) { return request.name == name; });
}

bool ScreenQueue::IsWaiting(const std::string& name) const {
    return std::any_of(waiting_.begin(), waiting_.end(),
                       [&name](const Pending& request) { return request.name == name; });
}

std::vector<std::string> ScreenQueue::Waiting() const {
    std::vector<std::string> names;
    for (const Pending& request : waiting_) names.push_back(request.name);
    return names;
}

void ScreenQueue::Update(float gameDeltaSeconds, float realDeltaSeconds) {
    const bool clockStopped = gameDeltaSeconds <= 0.0f && realDeltaSeconds > 0.0f;
    if (clockStopped || (isScreenFree_ && !isScreenFree_())) {
        freeSeconds_ = 0.0f;
        return;
    }
    freeSeconds_ += gameDeltaSeconds;
    if (!waiting_.empty() && IsSettled()) ShowFirstReady();
}

bool ScreenQueue::ShowFirstReady() {
    const auto ready = std::find_if(waiting_.begin(), waiting_.end(), [](const Pending& request) {
        return !request.isReady || request.isReady();
    });
    if (ready == waiting_.end()) return false;
    // Moved out and erased before the call: show() may itself call Request or Cancel, which would
    // invalidate the iterator.
    std::function<void()> show = std::move(ready->show);
    waiting_.erase(ready);
    // What it shows keeps the screen busy; the next request waits until it is gone.
    freeSeconds_ = 0.0f;
    show();
    return true;
}

}  // namespace ui
