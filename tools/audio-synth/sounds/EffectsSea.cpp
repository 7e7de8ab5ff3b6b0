// The boat arriving, the boss coming and fish leaping out of the water.
#include <algorithm>
#include <array>

#include "tools/audio-synth/music/Pitch.h"
#include "tools/audio-synth/sounds/Effects.h"
#include "tools/audio-synth/sounds/Mixing.h"
#include "tools/audio-synth/sounds/Voices.h"

namespace synth {
namespace {

constexpr std::array<Mode, 2> kHullModes{{{1.0, 1.0, 0.05}, {1.9, 0.3, 0.02}}};

struct SplashStyle {
    std::uint64_t seed;
    double size;  // 1 is a middling fish; bigger is lower, longer and wetter
    int droplets;
    bool fallsBack;  // a second, smaller splash as the fish drops back in
};

constexpr std::array<SplashStyle, 3> kSplashes{{
    {101, 0.8, 6, false},
    {202, 1.0, 8, true},
    {303, 1.25, 10, true},
}};

}  // namespace

Audio BoatLandEffect() {
    Samples mix = Blank(1.45);
    Random random(83);
    NoiseShape lap{520.0, 300.0, 0.6, 0.15, 0.2, 2500.0};
    Put(mix, SweptNoise(0.6, kEffectRate, lap, random), 0.0, 0.45);
    Put(mix, SweptNoise(0.6, kEffectRate, lap, random), 0.35, 0.3);
    Put(mix, Thump(330.0, 250.0, 0.06, 0.25, kEffectRate), 0.18, 0.7);
    Put(mix, Modal(480.0, 0.2, kEffectRate, kHullModes, 0.002), 0.18, 0.3);
    Put(mix, Bell(NoteHz("G5"), 1.0, kEffectRate), 0.4, 0.75);
    Put(mix, Bell(NoteHz("G5"), 0.8, kEffectRate), 0.62, 0.5);
    return FinishEffect(InRoom(mix, {0.55, 0.5, 0.2, 1.0, 1.0}));
}

Audio BossComeEffect() {
    // Dark but not harsh: a soft drum, then a horn fifth scooping up to D, answered by
    // a minor third above; the horns are dull and swell rather than blare.
    Samples mix = Blank(1.5);
    Random random(97);
    Put(mix, Thump(150.0, 75.0, 0.25, 0.8, kEffectRate), 0.0, 0.7);
    NoiseShape skin{700.0, 300.0, 0.7, 0.003, 0.05, 2000.0};
    Put(mix, SweptNoise(0.2, kEffectRate, skin, random), 0.0, 0.25);
    const Adsr swell{0.12, 0.3, 0.8, 0.35};
    Put(mix, Horn(NoteHz("D4"), 0.5, kEffectRate, swell, NoteHz("C#4")), 0.05, 0.75);
    Put(mix, Horn(NoteHz("A3"), 0.5, kEffectRate, swell), 0.05, 0.45);
    Put(mix, Thump(150.0, 75.0, 0.2, 0.6, kEffectRate), 0.6, 0.45);
    const Adsr answer{0.1, 0.3, 0.75, 0.4};
    Put(mix, Horn(NoteHz("F4"), 0.35, kEffectRate, answer, NoteHz("E4")), 0.62, 0.7);
    Put(mix, Horn(NoteHz("D4"), 0.35, kEffectRate, answer), 0.62, 0.45);
    return FinishEffect(InRoom(mix, {0.75, 0.6, 0.28, 1.0, 1.0}), 0.005);
}

Audio FishJumpEffect(int variant) {
    const SplashStyle& style = kSplashes[static_cast<std::size_t>(std::clamp(variant, 0, 2))];
    const double size = style.size;
    Random random(style.seed);
    Samples mix = Blank(0.45 + 0.25 * size);
    // The slap of the tail on the water: noise falling from bright to dull.
    NoiseShape slap{2800.0 / size, 700.0 / size, 0.7, 0.004, 0.07 * size, 4500.0};
    Put(mix, SweptNoise(0.35 * size, kEffectRate, slap, random), 0.0, 0.8);
    // The hollow "plop" of the water closing.
    Put(mix, Bubble(330.0 / size, 720.0 / size, 0.08 * size, kEffectRate), 0.006, 0.65);
    // Droplets falling back, most of them early.
    for (int i = 0; i < style.droplets; ++i) {
        const double x = random.Uniform();
        const double at = 0.04 + 0.36 * size * x * x;
        const double hz = random.Range(900.0, 2200.0);
        const double seconds = random.Range(0.025, 0.05);
        const double level = random.Range(0.15, 0.4);
        Put(mix, Bubble(hz, hz * 1.6, seconds, kEffectRate), at, level * (1.0 - 0.5 * x));
    }
    if (style.fallsBack) {
        NoiseShape fall{1800.0 / size, 600.0 / size, 0.7, 0.006, 0.05 * size, 4000.0};
        Put(mix, SweptNoise(0.25 * size, kEffectRate, fall, random), 0.13 * size, 0.3);
        Put(mix, Bubble(420.0 / size, 800.0 / size, 0.06, kEffectRate), 0.135 * size, 0.3);
    }
    return FinishEffect(InRoom(mix, {0.35, 0.6, 0.12, 1.0, 1.0}));
}

}  // namespace synth
