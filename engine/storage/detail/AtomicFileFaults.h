// Fault injection for the atomic writer, so tests can walk its failure paths
// (a full disk, a failed rename) without a broken file system. Not for game code.
#pragma once

namespace engine::detail {

enum class AtomicWriteStage { None, Open, Write, Sync, Rename };

// Makes the next WriteFileAtomically fail at the given stage as the system call
// would (None clears a pending fault). The fault is used up by that one write.
void FailNextAtomicWriteAt(AtomicWriteStage stage);

// Lets the next `skip` writes through, then fails `count` writes at the given stage
// (a negative count: every write until cleared, like a disk that stays full).
// Replaces any pending fault; FailNextAtomicWriteAt(None) clears it.
void FailAtomicWritesAt(AtomicWriteStage stage, int skip, int count);

}  // namespace engine::detail
