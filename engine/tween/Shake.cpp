/*
 * Turns a shake's progress into an offset by blending linearly between neighbouring kicks, where a
 * kick is computed from the seed and its number. No state is kept between calls, so a jump or a
 * backwards play gets the same offsets. The first and last kicks are zero, so the shake leaves
 * from rest and returns to it.
 */
#include "engine/tween/detail/Shake.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine::detail {
namespace {

// splitmix64: a stateless hash, so any kick can be computed on its own.
std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// Uniform in [-1, 1].
float Signed(std::uint64_t bits) {
    // The shift keeps 24 bits, so the quotient lies in [0, 2) and the result stays just below 1.
    return static_cast<float>(bits >> 40) / static_cast<float>(1u << 23) - 1.0f;
}

Vec2 Kick(const Shake& shake, int kick, int kicks) {
    if (kick <= 0 || kick >= kicks) return {};
    const std::uint64_t seed = static_cast<std::uint64_t>(shake.seed) << 32;
    const float baseDegrees = Signed(Mix(seed)) * 180.0f;
    const float turn =
        Signed(Mix(seed | static_cast<std::uint32_t>(kick))) * shake.randomnessDegrees;
    const float radians = (baseDegrees + 180.0f * static_cast<float>(kick) + turn) * kDegToRad;
    const float strength =
        shake.fadeOut ? 1.0f - static_cast<float>(kick) / static_cast<float>(kicks) : 1.0f;
    return {std::cos(radians) * shake.strength.x * strength,
            std::sin(radians) * shake.strength.y * strength};
}

}  // namespace

Vec2 ShakeOffset(const Shake& shake, float durationSeconds, float progress) {
    if (!(progress > 0.0f) || progress >= 1.0f) return {};
    // At least two kicks, so even a very short shake moves away and back.
    const int kicks = std::max(
        2, static_cast<int>(std::lround(static_cast<float>(shake.vibrato) * durationSeconds)));
    const float scaled = progress * static_cast<float>(kicks);
    // With vibrato 10 over 0.5 s there are 5 kicks; progress 0.5 gives 2.5, halfway between kicks
    // 2 and 3.
    const int kick = std::min(static_cast<int>(scaled), kicks - 1);
    const float within = scaled - static_cast<float>(kick);
    return Vec2::Lerp(Kick(shake, kick, kicks), Kick(shake, kick + 1, kicks), within);
}

}  // namespace engine::detail
