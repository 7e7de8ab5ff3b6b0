#include "core/PendingChanges.h"

#include <algorithm>

namespace core {

PendingChanges::Handle PendingChanges::Register(std::string name, std::function<void()> change) {
    const Handle handle = next_++;
    entries_.push_back({handle, std::move(name), std::move(change)});
    return handle;
}

bool PendingChanges::Complete(Handle handle) {
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [handle](const Entry& entry) { return entry.handle == handle; });
    if (it == entries_.end()) return false;
    // Out of the list before it runs: a change that completes its own handle, or that
    // triggers CompleteAll, must not run twice.
    std::function<void()> change = std::move(it->change);
    entries_.erase(it);
    if (change) change();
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
