#include "engine/core/PointerMap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Random.h"

namespace engine {
namespace {

// Random inserts, overwrites, removals and lookups against std::unordered_map, over
// keys at a node-like stride (the pattern the table must spread) and keys packed
// close together, through many growths and long runs of removals.
TEST(PointerMap, AgreesWithAStandardMapThroughInsertsRemovalsAndGrowth) {
    for (const std::uintptr_t stride : {std::uintptr_t{8}, std::uintptr_t{448}}) {
        PointerMap<const int*, int> map;
        std::unordered_map<const int*, int> reference;
        Random random(static_cast<std::uint64_t>(stride));
        const auto key = [stride](int n) {
            return reinterpret_cast<const int*>(std::uintptr_t{0x10000} +
                                                stride * static_cast<std::uintptr_t>(n));
        };
        for (int step = 0; step < 40000; ++step) {
            // Grow for a while, then shrink, so removals reach into wrapped runs.
            const int range = step < 20000 ? 3000 : 600;
            const int* k = key(random.RangeInt(1, range));
            const int action = random.RangeInt(0, 3);
            if (action <= 1) {
                map[k] = step;
                reference[k] = step;
            } else if (action == 2) {
                EXPECT_EQ(map.Erase(k), reference.erase(k) == 1);
            } else {
                const int* found = map.Find(k);
                const auto it = reference.find(k);
                ASSERT_EQ(found != nullptr, it != reference.end()) << "step " << step;
                if (found) {
                    EXPECT_EQ(*found, it->second);
                }
            }
            ASSERT_EQ(map.Size(), reference.size());
        }
        for (const auto& [k, v] : reference) {
            const int* found = map.Find(k);
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(*found, v);
        }
    }
}

// A small table is nearly full and its runs often wrap past the end: removals
// there must leave every other key findable.
TEST(PointerMap, RemovalsFromRunsThatWrapAroundKeepTheOthersFindable) {
    Random random(9);
    for (int round = 0; round < 3000; ++round) {
        PointerMap<const int*, int> map;
        std::vector<const int*> keys;
        while (keys.size() < 8) {
            const auto* k = reinterpret_cast<const int*>(
                std::uintptr_t{0x1000} + 16 * static_cast<std::uintptr_t>(random.RangeInt(1, 200)));
            if (map.Contains(k)) continue;
            map[k] = static_cast<int>(keys.size());
            keys.push_back(k);
        }
        for (int gone = 0; gone < 4; ++gone) {
            const std::size_t pick =
                static_cast<std::size_t>(random.RangeInt(0, static_cast<int>(keys.size()) - 1));
            ASSERT_TRUE(map.Erase(keys[pick]));
            keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(pick));
            for (const int* k : keys) ASSERT_TRUE(map.Contains(k)) << "round " << round;
        }
    }
}

TEST(PointerMap, NullIsNeverAKeyAndClearForgetsEverything) {
    PointerMap<const int*, int> map;
    const int a = 0;
    EXPECT_EQ(map.Find(&a), nullptr);  // empty
    EXPECT_FALSE(map.Erase(&a));
    map[&a] = 5;
    EXPECT_EQ(map.Find(nullptr), nullptr);
    EXPECT_FALSE(map.Erase(nullptr));
    map.Clear();
    EXPECT_EQ(map.Size(), 0u);
    EXPECT_FALSE(map.Contains(&a));
    map[&a] = 6;  // usable again after Clear
    EXPECT_EQ(*map.Find(&a), 6);
}

}  // namespace
}  // namespace engine
