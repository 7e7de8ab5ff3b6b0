// Keeps the stored preferences the game reads as counts and indexes within range.
//
// Money, diamonds and the counters live in the preference store, which a player or
// a damaged disk may have left negative; the current sea point indexes the seas. At
// the start of the game scene each stored value out of range is clamped, stored back
// and logged, so every reader after it sees a usable value.
#pragma once

namespace core {

// Clamps the stored counts and the sea point (within 1 to seaPoints); returns how
// many values changed. Keys that are not stored are left to their readers' defaults.
int ClampStoredPreferences(int seaPoints);

}  // namespace core
