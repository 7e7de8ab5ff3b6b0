#include "core/PendingChanges.h"

#include <algorithm>

#include "core/AppServices.h"
#include "core/prefs/StoreCommits.h"

namespace core {

PendingChanges::~PendingChanges() {
    for (const Entry& entry : entries_) Release(entry.hold);
}

void PendingChanges::Release(StoreCommits* hold) {
    // Only stores still open: a restart may have replaced them since.
    if (hold && Services().commits == hold) hold->ReleaseCommits();
}

PendingChanges::Handle PendingChanges::Register(std::string name, std::function<void()> change) {
    const Handle handle = next_++;
    StoreCommits* hold = Services().commits;
    if (hold) hold->HoldCommits();
    entries_.push_back({handle, std::move(name), std::move(change), hold});
    return handle;
}

bool PendingChanges::Complete(Handle handle) {
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [handle](const Entry& entry) { return entry.handle == handle; });
    if (it == entries_.end()) return false;
    // Out of the list before it runs: a change that completes its own handle, or that
    // triggers CompleteAll, must not run twice.
    std::function<void()> change = std::move(it->change);
    StoreCommits* hold = it->hold;
    entries_.erase(it);
    if (change) change();
    // After the change: what it saved goes out at the next step, whole.
    Release(hold);
    return true;
}

void PendingChanges::CompleteAll() {
    while (!entries_.empty()) Complete(entries_.front().handle);
}

bool PendingChanges::IsPending(Handle handle) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [handle](const Entry& entry) { return entry.handle == handle; });
}

std::vector<std::string> PendingChanges::PendingNames() const {
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const Entry& entry : entries_) names.push_back(entry.name);
    return names;
}

}  // namespace core
