// Keeping timers that count from a stored wall-clock time honest when the device clock jumps.
// A clock set back would otherwise make a timer wait for as long as the clock went back (ten
// years set back: ten years of waiting); a damaged stored time would do the same. Each helper
// takes the stored time and "now" (Unix seconds) and moves the stored time only when it lies
// where the clock could not have put it. A clock moved far ahead needs no care here: the
// timers simply find their time has come.
#pragma once

#include <cstdint>

namespace core::clock_anchor {

// A stored start (when a wait began) later than now is moved to now, so the wait starts over
// instead of lasting until the clock catches up. True when it moved.
bool ReanchorStart(std::int64_t& startTime, std::int64_t now);

// A stored end of a timer that lasts lengthSeconds from its start: when more than its whole
// length seems left, the end is moved to now + lengthSeconds. Never overflows, whatever the
// values. True when it moved.
bool ReanchorEnd(std::int64_t& endTime, std::int64_t now, std::int64_t lengthSeconds);

// Seconds from `from` to `to`, saturated to the 64-bit range instead of overflowing.
std::int64_t SecondsBetween(std::int64_t from, std::int64_t to);

}  // namespace core::clock_anchor
