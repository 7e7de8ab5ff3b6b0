// Stored times against a wall clock set back or moved far ahead.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/base/ClockAnchor.h"

namespace {

using core::clock_anchor::ReanchorEnd;
using core::clock_anchor::ReanchorStart;
using core::clock_anchor::SecondsBetween;

// The two ends of the range, where a plain subtraction of times would overflow.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kNow = 1767225600;
constexpr std::int64_t kTenYears = 315360000;

// One call of ReanchorEnd: `end` goes in, `expected` is what it must hold afterwards, and `moved`
// is the value returned.
struct EndCase {
    std::int64_t end;
    std::int64_t now;
    std::int64_t length;
    std::int64_t expected;
    bool moved;
};

TEST(ClockAnchor, AnEndNeverLiesMoreThanItsLengthAheadAndNothingOverflows) {
    // An end moves only when more than its length remains. With the clock set back, ten years and
    // 600 seconds remain of 600, so it becomes now + 600. A negative length counts as zero: 10
    // seconds remain, so the end becomes now.
    const EndCase cases[] = {
        {kNow + 600, kNow, 600, kNow + 600, false},  // just started
        {kNow + 100, kNow, 600, kNow + 100, false},  // running
        {kNow - 5, kNow, 600, kNow - 5, false},      // over: ends at its check
        {kNow + 600, kNow - kTenYears, 600, kNow - kTenYears + 600, true},  // clock set back
        {kMax, kNow, 900, kNow + 900, true},                                // damaged end
        {kMax, kMin, 900, kMin + 900, true},                                // both at the ends
        {kMin, kMax, 900, kMin, false},                                     // clock far ahead: over
        {kNow + 10, kNow, -1, kNow, true},                                  // no length: ends now
    };
    for (const EndCase& c : cases) {
        // ReanchorEnd changes its argument in place, so it works on a copy.
        std::int64_t end = c.end;
        EXPECT_EQ(ReanchorEnd(end, c.now, c.length), c.moved) << c.end << " " << c.now;
        EXPECT_EQ(end, c.expected) << c.end << " " << c.now;
    }
}

TEST(ClockAnchor, AStartInTheFutureStartsNow) {
    std::int64_t start = kNow;
    EXPECT_TRUE(ReanchorStart(start, kNow - kTenYears));
    EXPECT_EQ(start, kNow - kTenYears);
    // The start now lies in the past, which is valid however old it is, so the second call must
    // leave it alone.
    EXPECT_FALSE(ReanchorStart(start, kNow));
    EXPECT_EQ(start, kNow - kTenYears);
}

TEST(ClockAnchor, SecondsBetweenSaturatesInsteadOfOverflowing) {
    EXPECT_EQ(SecondsBetween(kNow, kNow + 5), 5);
    EXPECT_EQ(SecondsBetween(kNow + 5, kNow), -5);
    // The true distance is kNow + 2^63, just past what 64 signed bits hold, so the result stops at
    // the limit on its own side.
    EXPECT_EQ(SecondsBetween(kMin, kNow), kMax);
    EXPECT_EQ(SecondsBetween(kMax, kMin), kMin);
}

}  // namespace
