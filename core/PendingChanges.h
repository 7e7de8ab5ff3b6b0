// Model changes a rule times on a screen's timeline (the return to the first sea, the
// wheel's result) that have been decided but not yet made. Each is registered once and
// completed once: by its own delayed call when the screen reaches it, or all at once by
// CompleteAll when the app closes, goes to the background or restarts, so a close in the
// middle of a timeline never loses or doubles the change.
//
// Pending changes live in memory. While one is outstanding the stores commit nothing by
// themselves (StoreCommits::HoldCommits), so a kill in the middle of a timeline loses
// the whole change and what came with it, never one half of it. Prefer making the change
// in the deciding call; register one here only where the screen cannot show the timeline
// from a snapshot.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace core {

class StoreCommits;

class PendingChanges {
  public:
    PendingChanges() = default;
    // Outstanding changes are dropped unmade; their holds on the stores are let go.
    ~PendingChanges();
    PendingChanges(const PendingChanges&) = delete;
    PendingChanges& operator=(const PendingChanges&) = delete;

    // Names one registered change; 0 is no change.
    using Handle = std::uint64_t;

    // Registers `change` under `name` (for logs and dumps); returns its handle.
    Handle Register(std::string name, std::function<void()> change);
    // Runs the change of `handle` if it is still outstanding; returns whether it ran. A
    // handle runs exactly once: completing it again, or after CompleteAll, does nothing.
    bool Complete(Handle handle);
    // Runs every outstanding change in the order registered, including any registered
    // while they run.
    void CompleteAll();
    // Whether `handle` is registered and has not run yet.
    bool IsPending(Handle handle) const;
    // The names of the outstanding changes, oldest first.
    std::vector<std::string> PendingNames() const;

  private:
    struct Entry {
        Handle handle;
        std::string name;
        std::function<void()> change;
        StoreCommits* hold;  // the stores held while it is outstanding, if any
    };
    static void Release(StoreCommits* hold);
    std::vector<Entry> entries_;
    Handle next_ = 1;
};

}  // namespace core
