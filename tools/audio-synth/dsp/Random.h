// A small seeded random generator for the synthesiser: the same seed gives the same
// noise on every machine, so regenerating the clips reproduces them (the standard
// library's distributions are not portable enough for that).
#pragma once

#include <cstdint>

namespace synth {

class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    // SplitMix64: tiny, fast and well mixed even for neighbouring seeds.
    std::uint64_t NextBits() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1).
    double Uniform() { return static_cast<double>(NextBits() >> 11) * 0x1.0p-53; }
    // Uniform in [low, high).
    double Range(double low, double high) { return low + (high - low) * Uniform(); }
    // Uniform in [-1, 1): white noise.
    float Noise() { return static_cast<float>(Uniform() * 2.0 - 1.0); }

  private:
    std::uint64_t state_;
};

}  // namespace synth
