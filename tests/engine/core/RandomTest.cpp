/*
 * Checks the random generator in two ways: exact sequences for given seeds, and the bounds and
 * spread of the helpers that turn raw numbers into ints, floats, chances and shuffles. Each test
 * builds its own generator from a fixed seed, so the statistical checks give the same result on
 * every run and their tolerances cannot fail by bad luck now and then.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

namespace engine {
namespace {

TEST(Random, SameSeedGivesSameSequenceAndReseedingRestartsIt) {
    Random a(42);
    Random b(42);
    std::vector<std::uint32_t> first;
    for (int i = 0; i < 100; ++i) {
        first.push_back(a.NextUInt32());
        EXPECT_EQ(first.back(), b.NextUInt32());
    }
    a.Seed(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.NextUInt32(), first[static_cast<std::size_t>(i)]);
    // A neighbouring seed must already differ in its first number.
    Random other(43);
    EXPECT_NE(other.NextUInt32(), first[0]);
}

// Pins the generator: a change here changes every recorded scenario. The values
// come from an independent model of xoshiro128** seeded through splitmix64.
TEST(Random, SequenceIsFixed) {
    Random random(7);
    for (const std::uint32_t expected : {1801096769u, 1554325924u, 2992800842u, 3588980540u}) {
        EXPECT_EQ(random.NextUInt32(), expected);
    }
}

struct IntRange {
    int min;
    int maxExclusive;
};

class RangeIntBounds : public ::testing::TestWithParam<IntRange> {};

// Every value of a small range appears, and the upper bound never does.
TEST_P(RangeIntBounds, CoversRangeAndExcludesUpperBound) {
    const IntRange range = GetParam();
    Random random(1);
    std::set<int> seen;
    // For the widest range, 37 values, this is about 540 draws per value, so one that never shows
    // up points to a wrong mapping.
    for (int i = 0; i < 20000; ++i) {
        const int value = random.RangeInt(range.min, range.maxExclusive);
        ASSERT_GE(value, range.min);
        ASSERT_LT(value, range.maxExclusive);
        seen.insert(value);
    }
    // The values are already known to lie inside the range, so a matching count of distinct ones
    // means none was missed.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(range.maxExclusive - range.min));
}

INSTANTIATE_TEST_SUITE_P(Ranges, RangeIntBounds,
                         ::testing::Values(IntRange{0, 1}, IntRange{0, 2}, IntRange{8, 12},
                                           IntRange{1, 4}, IntRange{-5, 5}, IntRange{0, 37}));

// Reversed bounds count as empty too: (5, 3) gives 5, not something between 3 and 5.
TEST(Random, RangeIntWithEmptyRangeGivesMin) {
    Random random(1);
    EXPECT_EQ(random.RangeInt(5, 5), 5);
    EXPECT_EQ(random.RangeInt(5, 3), 5);
}

TEST(Random, RangeIntHandlesTheWholeIntSpan) {
    Random random(3);
    bool sawNegative = false, sawPositive = false;
    for (int i = 0; i < 1000; ++i) {
        // The width of this range is 4294967295, too large for a signed 32-bit subtraction.
        const int value = random.RangeInt(INT32_MIN, INT32_MAX);
        EXPECT_LT(value, INT32_MAX);
        sawNegative |= value < 0;
        sawPositive |= value > 0;
    }
    EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(Random, RangeIntIsRoughlyUniform) {
    Random random(9);
    int counts[3] = {};
    const int draws = 30000;
    for (int i = 0; i < draws; ++i) ++counts[random.RangeInt(0, 3)];
    // Allows 1000 either way around 10000; the standard deviation is only about 82.
    for (const int count : counts) EXPECT_NEAR(count, draws / 3, draws / 30);
}

TEST(Random, RangeFloatStaysInsideAndReachesBothEnds) {
    Random random(5);
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 200000; ++i) {
        const float value = random.RangeFloat(-110.0f, 110.0f);
        ASSERT_GE(value, -110.0f);
        ASSERT_LE(value, 110.0f);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    // The last 0.1 is 1 / 2200 of the span, so about 90 of the 200000 draws should land in it at
    // each end.
    EXPECT_LT(low, -109.9f);
    EXPECT_GT(high, 109.9f);
}

TEST(Random, Value01StaysInsideTheClosedUnitRange) {
    Random random(11);
    for (int i = 0; i < 100000; ++i) {
        const float value = random.Value01();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
    }
    // Equal bounds must give exactly that bound, with no rounding error.
    EXPECT_EQ(random.RangeFloat(2.0f, 2.0f), 2.0f);
}

TEST(Random, RangeFloatWithSwappedBoundsStaysBetweenThem) {
    Random random(2);
    for (int i = 0; i < 1000; ++i) {
        // Unlike RangeInt, swapped bounds still give a value between the two.
        const float value = random.RangeFloat(1.5f, 0.5f);
        ASSERT_GE(value, 0.5f);
        ASSERT_LE(value, 1.5f);
    }
}

TEST(Random, ChanceAtTheEdges) {
    Random random(4);
    for (int i = 0; i < 1000; ++i) {
        EXPECT_FALSE(random.Chance(0.0f));
        // Value01 is allowed to return 1.0, so a bare "draw < chance" would not be enough to
        // guarantee this.
        EXPECT_TRUE(random.Chance(1.0f));
    }
}

TEST(Random, ShuffleKeepsTheElementsAndReachesEveryOrder) {
    Random random(6);
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 600; ++i) {
        std::vector<int> items{1, 2, 3};
        random.Shuffle(items);
        std::vector<int> sorted = items;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (std::vector<int>{1, 2, 3}));
        orders.insert(items);
    }
    // Three items have 3! = 6 orders, each expected about 100 times in 600 shuffles.
    EXPECT_EQ(orders.size(), 6u);

    std::vector<int> empty;
    random.Shuffle(empty);
    EXPECT_TRUE(empty.empty());
}

}  // namespace
}  // namespace engine
