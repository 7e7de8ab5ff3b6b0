/*
 * Clamps stored timer times against the present clock reading, with the subtraction done by a
 * saturating helper so extreme stored values cannot wrap.
 */
#include "core/base/ClockAnchor.h"

#include <limits>

namespace core::clock_anchor {

bool ReanchorStart(std::int64_t& startTime, std::int64_t now) {
    if (startTime <= now) return false;
    startTime = now;
    return true;
}

bool ReanchorEnd(std::int64_t& endTime, std::int64_t now, std::int64_t lengthSeconds) {
    if (lengthSeconds < 0) lengthSeconds = 0;
    if (SecondsBetween(now, endTime) <= lengthSeconds) return false;
    // now + lengthSeconds cannot overflow here: endTime is larger and fits.
    endTime = now + lengthSeconds;
    return true;
}

std::int64_t SecondsBetween(std::int64_t from, std::int64_t to) {
    std::int64_t difference = 0;
    if (!__builtin_sub_overflow(to, from, &difference)) return difference;
    // Subtraction overflows only when the operands differ in sign, so comparing them gives the
    // direction: from -1 to the largest value saturates at the maximum.
    return to > from ? std::numeric_limits<std::int64_t>::max()
                     : std::numeric_limits<std::int64_t>::min();
}

}  // namespace core::clock_anchor
