// What a store found when it loaded its file.
#pragma once

namespace engine {

enum class StoreLoadOutcome {
    MemoryOnly,  // the store has no file
    Missing,     // no file yet: the store starts empty
    Loaded,      // the whole file was read
    Damaged,     // part or all of the file was unreadable; the rest was kept and the
                 // original bytes were set aside as "<file>.bad"
};

}  // namespace engine
