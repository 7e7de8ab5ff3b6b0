// The identity of one bag item while the game runs: what a dialog, a countdown or a button
// holds on to instead of a list position, which shifts whenever an item above it leaves.
//
// Every record is given a fresh identity when it is made, a loaded one included; copies keep
// it. It is never saved: nothing holds a bag item across a restart (the column, its dialogs
// and countdowns are rebuilt from the list at every start), so the save file keeps its
// members and old saves need nothing new.
#pragma once

#include <atomic>
#include <cstdint>

namespace core {

// 0 is no item.
using BagItemId = std::uint64_t;

// A value no record has had before in this run.
inline BagItemId NewBagItemId() {
    static std::atomic<BagItemId> last{0};
    return ++last;
}

}  // namespace core
