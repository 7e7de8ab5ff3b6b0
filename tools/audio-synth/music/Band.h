// The island band of the music: ukulele strums, a round plucked bass, a soft frame
// drum and a shaker, on top of the shared voices (marimba, concertina reed). Each
// call renders one note or hit as mono samples with its peak near 1.
#pragma once

#include <array>
#include <string_view>

#include "tools/audio-synth/dsp/Buffer.h"
#include "tools/audio-synth/dsp/Random.h"

namespace synth {

// The four strings of a chord shape on a ukulele (re-entrant tuning, so the first
// string is high), as MIDI notes.
using ChordShape = std::array<int, 4>;

// Shapes by chord name: "G", "C", "D", "Em", "Am". Throws std::invalid_argument for a
// chord it does not know.
const ChordShape& UkuleleChord(std::string_view name);
// The chord's root in the bass register (MIDI).
int BassRoot(std::string_view name);

// One strum: the strings struck a few milliseconds apart (down strums from the
// first string, up strums from the fourth), ringing for holdSeconds, then damped.
Samples Strum(const ChordShape& chord, bool down, double holdSeconds, int sampleRate,
              Random& random);

// A round bass note: sine body with a little edge so small speakers still hear it.
Samples BassNote(double frequencyHz, double holdSeconds, int sampleRate);

// A soft frame-drum hit (low thump with a touch of skin).
Samples DrumHit(int sampleRate, Random& random);

// A short shake of seeds.
Samples ShakerHit(int sampleRate, Random& random);

}  // namespace synth
