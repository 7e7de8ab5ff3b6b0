// The game's random generator: xoshiro128** seeded through splitmix64, written
// out here so a seed gives the same sequence on every platform and compiler (the
// standard library's distributions are not portable). The app owns one instance
// (reached through core::Services().random); effects may own their own. Main
// thread only; not for anything that must be unpredictable.
#pragma once

#include <cstdint>
#include <span>
#include <utility>

namespace engine {

class Random {
  public:
    // The default seed gives a fixed, repeatable sequence.
    explicit Random(std::uint64_t seed = 0x5EEDull) { Seed(seed); }

    // Restarts the sequence; equal seeds give equal sequences.
    void Seed(std::uint64_t seed);

    // 32 uniformly distributed bits.
    std::uint32_t NextUInt32();

    // A whole number in [min, maxExclusive): the upper bound is never returned.
    // When maxExclusive <= min the range is empty and min is returned. Unbiased.
    int RangeInt(int min, int maxExclusive);

    // A float in [min, maxInclusive]: both bounds can be returned. The draw has
    // 2^24 evenly spaced steps; the result is clamped so rounding never leaves the
    // range. min > maxInclusive gives a value between the two all the same.
    float RangeFloat(float min, float maxInclusive);

    // A float in [0, 1], both ends included (RangeFloat(0, 1)).
    float Value01();

    // True with the given probability (0 never, 1 always).
    bool Chance(float probability) { return Value01() < probability || probability >= 1.0f; }

    // Fisher-Yates shuffle in place: every order equally likely.
    template <class T>
    void Shuffle(std::span<T> items) {
        for (std::size_t i = items.size(); i > 1; --i) {
            const auto j = static_cast<std::size_t>(Below(static_cast<std::uint32_t>(i)));
            using std::swap;
            swap(items[i - 1], items[j]);
        }
    }
    template <class Container>
    void Shuffle(Container& items) {
        Shuffle(std::span(items));
    }

  private:
    // Uniform in [0, bound) for bound >= 1 (Lemire's multiply-and-reject).
    std::uint32_t Below(std::uint32_t bound);

    std::uint32_t state_[4] = {};
};

}  // namespace engine
