/*
 * Expands a 64-bit seed into four 32-bit state words, then advances them once per raw draw.
 * Bounded integers take the high half of a 64-bit product, and floats take the top 24 bits of one
 * draw. The state is shared by these paths, so an extra call of either kind shifts what later
 * calls return.
 */
#include "engine/core/Random.h"

#include <algorithm>

namespace engine {
namespace {

// Advances x through the reference, so two calls in a row give Seed different words.
std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must stay within 1 to 31; at 0 the right shift would be by 32, which is undefined.
constexpr std::uint32_t RotateLeft(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    const std::uint64_t a = SplitMix64(x);
    const std::uint64_t b = SplitMix64(x);
    state_[0] = static_cast<std::uint32_t>(a);
    state_[1] = static_cast<std::uint32_t>(a >> 32);
    state_[2] = static_cast<std::uint32_t>(b);
    state_[3] = static_cast<std::uint32_t>(b >> 32);
    // An all-zero state would only ever give zeros; splitmix64 makes it
    // practically impossible, but stay safe.
    if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;
}

std::uint32_t Random::NextUInt32() {
    const std::uint32_t result = RotateLeft(state_[1] * 5u, 7) * 9u;
    const std::uint32_t t = state_[1] << 9;
    // These updates work in place, so their order is part of the sequence: words 1 and 0 mix in
    // the already changed words 2 and 3.
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 11);
    return result;
}

std::uint32_t Random::Below(std::uint32_t bound) {
    std::uint64_t product = static_cast<std::uint64_t>(NextUInt32()) * bound;
    auto low = static_cast<std::uint32_t>(product);
    if (low < bound) {
        // Reject the few low words that would favour some results.
        const std::uint32_t threshold = (0u - bound) % bound;
        // For bound 6 the threshold is 2^32 mod 6 = 4. A draw of 0x80000000 gives 3 * 2^32, whose
        // low word 0 is below 4, so it is redrawn.
        while (low < threshold) {
            product = static_cast<std::uint64_t>(NextUInt32()) * bound;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32);
}

int Random::RangeInt(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // The width fits 32 bits unsigned for any pair of ints.
    const auto width = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) -
                                                  static_cast<std::int64_t>(min));
    return static_cast<int>(static_cast<std::int64_t>(min) + Below(width));
}

float Random::Value01() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 makes 1 reachable.
    return static_cast<float>(NextUInt32() >> 8) * (1.0f / 16777215.0f);
}

float Random::RangeFloat(float min, float maxInclusive) {
    const float t = Value01();
    const float value = min + (maxInclusive - min) * t;
    // std::clamp needs ordered bounds, so a reversed pair such as (10, 0) is sorted first.
    const float low = std::min(min, maxInclusive);
    const float high = std::max(min, maxInclusive);
    return std::clamp(value, low, high);
}

}  // namespace engine
