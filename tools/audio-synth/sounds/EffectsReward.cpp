// Money, picked-up boxes and opened boxes.
#include <array>

#include "tools/audio-synth/music/Pitch.h"
#include "tools/audio-synth/sounds/Effects.h"
#include "tools/audio-synth/sounds/Mixing.h"
#include "tools/audio-synth/sounds/Voices.h"

namespace synth {
namespace {

// Each entry is a frequency ratio, a gain and a decay in seconds, as Modal reads them, so a 3000
// Hz glint adds a faint partial at 6000 Hz that dies sooner.
constexpr std::array<Mode, 2> kSparkleModes{{{1.0, 1.0, 0.04}, {2.0, 0.15, 0.015}}};

// Little glints scattered over a time span, quieter as they go.
void Sparkle(Samples& mix, Random& random, int count, double fromSeconds, double toSeconds,
             double lowHz, double highHz, double gain) {
    // Each glint takes three draws from the shared generator, so changing the count or adding a
    // draw alters whatever is drawn from it afterwards.
    for (int i = 0; i < count; ++i) {
        // One draw per statement: the order of evaluation of function arguments
        // differs between compilers, and with it the sound.
        const double at = random.Range(fromSeconds, toSeconds);
        const double hz = random.Range(lowHz, highHz);
        const double level = random.Range(0.6, 1.0);
        // Falls from 1.0 at fromSeconds to 0.4 at toSeconds; over 0.08 to 0.38, a glint at 0.23
        // gets 0.7. The two times must differ, or this divides by zero.
        const double fade = 1.0 - 0.6 * (at - fromSeconds) / (toSeconds - fromSeconds);
        Put(mix, Modal(hz, 0.1, kEffectRate, kSparkleModes, 0.001), at, gain * fade * level);
    }
}

}  // namespace

// The second chime enters 75 ms after the first and ends at 0.775 s, just inside the 0.8 s canvas.
Audio GetMoneyEffect() {
    Samples mix = Blank(0.8);
    Put(mix, Glock(NoteHz("B5"), 0.6, kEffectRate), 0.0, 0.75);
    Put(mix, Glock(NoteHz("E6"), 0.7, kEffectRate), 0.075, 1.0);
    Random random(41);
    Sparkle(mix, random, 7, 0.08, 0.38, 2200.0, 3400.0, 0.16);
    return FinishEffect(InRoom(mix, {0.45, 0.5, 0.15, 1.0, 1.0}));
}

Audio GetBoxEffect() {
    Samples mix = Blank(0.62);
    Put(mix, Bubble(380.0, 950.0, 0.14, kEffectRate), 0.0, 0.8);
    // Starts before the first bubble's 0.14 s are over, so the two overlap into one rising
    // gesture.
    Put(mix, Bubble(520.0, 1300.0, 0.1, kEffectRate), 0.085, 0.55);
    Put(mix, Marimba(NoteHz("G5"), 0.45, kEffectRate), 0.12, 0.75);
    Put(mix, Marimba(NoteHz("D6"), 0.45, kEffectRate), 0.2, 0.65);
    return FinishEffect(InRoom(mix, {0.4, 0.5, 0.15, 1.0, 1.0}));
}

Audio OpenBoxEffect() {
    Samples mix = Blank(1.3);
    // One generator feeds the lid, the shimmer and the sparkles in that order; swapping those
    // calls changes the sound even though the seed stays fixed.
    Random random(53);
    Put(mix, Thump(420.0, 300.0, 0.05, 0.2, kEffectRate), 0.0, 0.55);
    NoiseShape lid{600.0, 2400.0, 0.7, 0.03, 0.08, 4500.0};
    Put(mix, SweptNoise(0.25, kEffectRate, lid, random), 0.0, 0.35);
    const char* run[] = {"C6", "E6", "G6", "C7"};
    for (int i = 0; i < 4; ++i)
        Put(mix, Glock(NoteHz(run[i]), 0.7, kEffectRate), 0.12 + 0.07 * i, 0.5 + 0.07 * i);
    // Lands together with the last note of the run, which starts at 0.12 + 0.07 * 3 = 0.33 s.
    Put(mix, Bell(NoteHz("C6"), 0.9, kEffectRate), 0.33, 0.3);
    NoiseShape shimmer{3000.0, 3600.0, 4.0, 0.2, 0.2, 5000.0};
    Put(mix, SweptNoise(0.7, kEffectRate, shimmer, random), 0.15, 0.08);
    Sparkle(mix, random, 6, 0.35, 0.75, 2400.0, 3600.0, 0.12);
    return FinishEffect(InRoom(mix, {0.6, 0.5, 0.22, 1.0, 1.0}));
}

}  // namespace synth
