// The background music: a relaxed island sea shanty in G major, 6/8, for ukulele,
// bass, frame drum, shaker, marimba and concertina. It is one seamless loop: every
// note, echo and reverb tail that runs past the end is folded back onto the start, so
// the last sample flows straight into the first.
#pragma once

#include "tools/audio-synth/dsp/Buffer.h"

namespace synth {

// Music is stereo at 22.05 kHz (the mix is rolled off above 8 kHz) with its loudest
// sample at -10 dBFS, below the effects.
inline constexpr int kMusicRate = 22050;
inline constexpr double kMusicPeakDbfs = -10.0;

// One eighth note in samples at kMusicRate: 76 dotted crotchets a minute. A whole
// number of samples keeps every bar on the same grid, so the loop is exact.
inline constexpr int kEighthSamples = 5802;
inline constexpr int kEighthsPerBar = 6;
inline constexpr int kBars = 32;

// The whole loop, finished: kBars bars long, stereo, normalised.
Audio RenderSong();

}  // namespace synth
