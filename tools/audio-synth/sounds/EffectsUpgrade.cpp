// The upgrade sounds and the new crew member's fanfare.
#include "tools/audio-synth/dsp/Pluck.h"
#include "tools/audio-synth/music/Pitch.h"
#include "tools/audio-synth/sounds/Effects.h"
#include "tools/audio-synth/sounds/Mixing.h"
#include "tools/audio-synth/sounds/Voices.h"

namespace synth {

Audio UpgradeSkillEffect() {
    Samples mix = Blank(0.8);
    const char* run[] = {"C5", "E5", "G5", "C6"};
    // Notes start 60 ms apart and grow from 0.6 to 0.99 in gain, so the run leans into its top
    // note.
    for (int i = 0; i < 4; ++i)
        Put(mix, Marimba(NoteHz(run[i]), 0.5, kEffectRate), 0.06 * i, 0.6 + 0.13 * i);
    // Doubles the final C6, which also starts at 0.06 * 3 = 0.18 s.
    Put(mix, Glock(NoteHz("C6"), 0.5, kEffectRate), 0.18, 0.3);
    return FinishEffect(InRoom(mix, {0.45, 0.5, 0.15, 1.0, 1.0}));
}

Audio UpgradeMemberEffect() {
    Samples mix = Blank(0.95);
    Random random(67);
    const char* strum[] = {"G4", "B4", "D5", "G5"};
    const PluckTone tone{0.3, 1.0, 0.22};
    // The strings share one generator, so their order is part of the sound. They start 35 ms
    // apart, the last at 0.105 s, before the bell at 0.16 s.
    for (int i = 0; i < 4; ++i) {
        Samples string = Pluck(NoteHz(strum[i]), 0.9, kEffectRate, tone, random);
        // Has to come before the mix: the fade shapes this string's own edges, while the
        // neighbouring strings are still ringing.
        FadeEdges(string, kEffectRate, 0.002, 0.05);
        Put(mix, string, 0.035 * i, 0.55);
    }
    Put(mix, Bell(NoteHz("D6"), 0.7, kEffectRate), 0.16, 0.35);
    return FinishEffect(InRoom(mix, {0.5, 0.5, 0.18, 1.0, 1.0}));
}

Audio UpgradeBoatEffect() {
    Samples mix = Blank(1.4);
    Random random(71);
    // The noise takes 0.3 s to swell, so it crests just before the chord at 0.32 s; moving one
    // means moving the other.
    NoiseShape swell{400.0, 2200.0, 0.9, 0.3, 0.12, 4000.0};
    Put(mix, SweptNoise(0.5, kEffectRate, swell, random), 0.0, 0.35);
    for (const char* note : {"C5", "E5", "G5", "C6"})
        Put(mix, Marimba(NoteHz(note), 0.6, kEffectRate), 0.32, 0.45);
    Put(mix, Bell(NoteHz("G5"), 1.0, kEffectRate), 0.34, 0.6);
    Put(mix, Glock(NoteHz("C7"), 0.5, kEffectRate), 0.42, 0.18);
    return FinishEffect(InRoom(mix, {0.6, 0.5, 0.22, 1.0, 1.0}));
}

Audio GetNewMemberEffect() {
    Samples mix = Blank(1.45);
    // Short attack and release keep the three pickup notes apart, as they start 0.11 s from each
    // other; the chord uses the slower envelope below.
    const Adsr quick{0.015, 0.08, 0.8, 0.05};
    const char* pickup[] = {"G4", "C5", "E5"};
    for (int i = 0; i < 3; ++i) {
        Put(mix, Reed(NoteHz(pickup[i]), 0.08, kEffectRate, quick), 0.11 * i, 0.5);
        Put(mix, Marimba(NoteHz(pickup[i]), 0.3, kEffectRate), 0.11 * i, 0.25);
    }
    // The held chord starts at 0.33 s, which is 3 * 0.11, so it falls exactly where a fourth
    // pickup note would.
    const Adsr held{0.03, 0.2, 0.75, 0.35};
    for (const char* note : {"C5", "E5", "G5"})
        Put(mix, Reed(NoteHz(note), 0.55, kEffectRate, held), 0.33, 0.38);
    Put(mix, Glock(NoteHz("G6"), 0.6, kEffectRate), 0.33, 0.2);
    Put(mix, Glock(NoteHz("C7"), 0.6, kEffectRate), 0.4, 0.15);
    return FinishEffect(InRoom(mix, {0.6, 0.5, 0.22, 1.0, 1.0}));
}

}  // namespace synth
