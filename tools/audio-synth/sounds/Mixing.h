// Helpers for assembling an effect: an empty canvas of a given length, placing notes
// on it at a time in seconds, a room around it, and the final polish every effect
// gets (rumble cut, trimmed tail, soft edges, level).
#pragma once

#include "tools/audio-synth/dsp/Buffer.h"
#include "tools/audio-synth/dsp/Reverb.h"

namespace synth {

// Effects are mono at 44.1 kHz with their loudest sample at -6 dBFS, which leaves
// room for several at once over the music without harshness.
inline constexpr int kEffectRate = 44100;
inline constexpr double kEffectPeakDbfs = -6.0;

// Silence of the given length at the effect rate.
Samples Blank(double seconds);

// Adds note x gain into mix starting atSeconds.
void Put(Samples& mix, const Samples& note, double atSeconds, double gain);

// The mix in a room: the reverb's tail is kept up to the buffer's end (pad the mix
// with Blank time for a longer tail). Mono in, mono out.
Samples InRoom(const Samples& dry, const RoomSettings& room);

// The final polish: high pass at 90 Hz (phone speakers only rattle below), a gentle
// low pass at 7.5 kHz (nothing piercing, and pluck and noise onsets soften), the silent
// tail trimmed, soft edges (fadeInSeconds, then a release over the last 8% or at least
// 25 ms), and the peak set to -6 dBFS.
Audio FinishEffect(Samples mix, double fadeInSeconds = 0.003);

}  // namespace synth
