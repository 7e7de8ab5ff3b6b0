// The button click, the shop bell and the lucky wheel.
#include <array>
#include <cmath>
#include <numbers>

#include "tools/audio-synth/dsp/Filter.h"
#include "tools/audio-synth/music/Pitch.h"
#include "tools/audio-synth/sounds/Effects.h"
#include "tools/audio-synth/sounds/Mixing.h"
#include "tools/audio-synth/sounds/Voices.h"

namespace synth {
namespace {

// A wood block: a dull fundamental and one quick overtone.
constexpr std::array<Mode, 2> kWoodModes{{{1.0, 1.0, 0.02}, {2.31, 0.35, 0.008}}};

// Tiny glassy tinks for jingles and sparkles.
constexpr std::array<Mode, 2> kTinkModes{{{1.0, 1.0, 0.05}, {2.1, 0.2, 0.02}}};

}  // namespace

Audio ClickEffect() {
    Samples mix = Blank(0.11);
    Put(mix, Thump(1300.0, 850.0, 0.016, 0.09, kEffectRate), 0.0, 0.8);
    Put(mix, Modal(640.0, 0.09, kEffectRate, kWoodModes, 0.001), 0.0, 0.45);
    Random random(11);
    NoiseShape tick{2600.0, 1800.0, 1.0, 0.0008, 0.005, 5000.0};
    Put(mix, SweptNoise(0.03, kEffectRate, tick, random), 0.0, 0.12);
    return FinishEffect(std::move(mix), 0.0025);
}

Audio OpenShopEffect() {
    Samples mix = Blank(1.25);
    Put(mix, Bell(NoteHz("E5"), 1.1, kEffectRate), 0.0, 0.9);
    Put(mix, Bell(NoteHz("C5"), 1.0, kEffectRate), 0.22, 0.8);
    Random random(23);
    for (int i = 0; i < 6; ++i) {
        // One draw per statement, so every compiler draws in the same order.
        const double hz = random.Range(2100.0, 3000.0);
        const double at = random.Range(0.0, 0.16);
        const double level = random.Range(0.06, 0.12);
        Put(mix, Modal(hz, 0.12, kEffectRate, kTinkModes, 0.001), at, level);
    }
    return FinishEffect(InRoom(mix, {0.55, 0.5, 0.2, 1.0, 1.0}));
}

Audio RotateEffect() {
    // The wheel turns about 14.5 turns in 4 s, speeding up and slowing down; a peg
    // passes the pointer every 45 degrees. Slow passes are distinct clacks, the fast
    // middle becomes a soft purr, so the clacks there are quieter.
    constexpr double kSpinSeconds = 4.0;
    constexpr double kTurnDegrees = 5220.0;
    constexpr double kPegDegrees = 45.0;
    auto angleAt = [&](double t) {
        return kTurnDegrees * 0.5 * (1.0 - std::cos(std::numbers::pi * t / kSpinSeconds));
    };
    const double topSpeed = kTurnDegrees * std::numbers::pi / (2.0 * kSpinSeconds);

    Samples mix = Blank(kSpinSeconds + 0.15);
    const Samples peg = Modal(1450.0, 0.05, kEffectRate, kWoodModes, 0.0008);
    const Samples body = Thump(720.0, 600.0, 0.008, 0.03, kEffectRate);
    int passed = 0;
    for (std::size_t i = 0; i < SamplesFor(kSpinSeconds, kEffectRate); ++i) {
        const double t = static_cast<double>(i) / kEffectRate;
        const int pegs = static_cast<int>(angleAt(t) / kPegDegrees);
        if (pegs == passed) continue;
        passed = pegs;
        const double speed = kTurnDegrees * std::numbers::pi / (2.0 * kSpinSeconds) *
                             std::sin(std::numbers::pi * t / kSpinSeconds);
        const double gain = 0.35 + 0.65 * (1.0 - speed / topSpeed);
        Put(mix, peg, t, 0.7 * gain);
        Put(mix, body, t, 0.3 * gain);
    }
    // The air of the spinning wheel: dull noise as loud as the wheel is fast.
    Random random(37);
    Biquad band;
    band.SetBandPass(900.0, 0.7, kEffectRate);
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const double t = static_cast<double>(i) / kEffectRate;
        const double speed = t < kSpinSeconds ? std::sin(std::numbers::pi * t / kSpinSeconds) : 0.0;
        mix[i] += band.Process(random.Noise()) * static_cast<float>(0.05 * speed * speed);
    }
    return FinishEffect(InRoom(mix, {0.3, 0.6, 0.1, 1.0, 1.0}));
}

}  // namespace synth
