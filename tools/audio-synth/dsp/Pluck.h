// Plucked strings (Karplus-Strong): a burst of filtered noise circulating in a delay
// line one period long, losing a little of its highs on each pass. Gives the ukulele
// and guitar-like plucks of the music and the effects.
#pragma once

#include "tools/audio-synth/dsp/Buffer.h"
#include "tools/audio-synth/dsp/Random.h"

namespace synth {

struct PluckTone {
    double brightness = 0.5;    // 0 soft thumb, 1 bright pick
    double ringSeconds = 1.5;   // time to fall by 60 dB
    double pickPosition = 0.2;  // 0..0.5 along the string: nearer the end is thinner
};

// One plucked note of frequencyHz lasting seconds (the string is still ringing at the
// end; callers fade or envelope it). The peak is near 1.
Samples Pluck(double frequencyHz, double seconds, int sampleRate, const PluckTone& tone,
              Random& random);

}  // namespace synth
