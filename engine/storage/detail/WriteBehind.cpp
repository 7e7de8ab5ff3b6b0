/*
 * Writes a store's text to its file and keeps the state that Step and Flush go by, whether the
 * write happens here or another writer reports its result.
 */
#include "engine/storage/detail/WriteBehind.h"

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace engine::detail {

void WriteBehind::NoteCommitted(bool saved) {
    lastWriteFailed_ = !saved;
    if (!saved) return;
    dirty_ = false;
    ++fileWrites_;
}

bool WriteBehind::Write(const std::string& text) {
    // Restarted before the outcome is known, so a failed write also waits kSeconds before Step
    // tries again.
    secondsSinceWrite_ = 0.0;
    if (path_.empty()) {
        dirty_ = false;
        return true;
    }
    std::string error;
    if (!WriteFileAtomically(path_, text, &error)) {
        // One line per run of failures, not one per second.
        if (!lastWriteFailed_) LogError(std::string(what_) + " not saved: " + error);
        lastWriteFailed_ = true;
        return false;
    }
    if (lastWriteFailed_) LogInfo(std::string(what_) + " saved again");
    lastWriteFailed_ = false;
    dirty_ = false;
    ++fileWrites_;
    return true;
}

}  // namespace engine::detail
