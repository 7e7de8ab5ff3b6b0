// The instruments and noises the clips and the music are made of: struck bars and
// bells built from sine modes, a reed (the concertina), a soft horn, water bubbles,
// pitch-dropping thumps and swept noise. Each returns a mono note with its peak near
// 1 that starts on silence; callers set the level.
#pragma once

#include <span>

#include "tools/audio-synth/dsp/Buffer.h"
#include "tools/audio-synth/dsp/Envelope.h"
#include "tools/audio-synth/dsp/Random.h"

namespace synth {

// One vibration mode of a struck object: a sine at ratio x the fundamental.
struct Mode {
    double ratio = 1.0;
    double gain = 1.0;
    double decaySeconds = 0.5;  // time constant of its fade
};

// A struck object: the sum of its modes. Modes above topHz are left out, so a high
// note never turns piercing; a mallet of attackSeconds softens the strike.
Samples Modal(double frequencyHz, double seconds, int sampleRate, std::span<const Mode> modes,
              double attackSeconds, double topHz = 6000.0);

// A small brass bell, warm hum under a clear strike (ship's bell, shop door bell).
Samples Bell(double frequencyHz, double seconds, int sampleRate);
// A glockenspiel bar: bright, short, sparkling (coins, treasure).
Samples Glock(double frequencyHz, double seconds, int sampleRate);
// A wooden marimba bar: round and mellow.
Samples Marimba(double frequencyHz, double seconds, int sampleRate);

// A free reed through a bellows (concertina): held for holdSeconds with the envelope,
// a gentle bellows tremolo and a late vibrato.
Samples Reed(double frequencyHz, double holdSeconds, int sampleRate, const Adsr& envelope);

// A soft horn whose tone opens as it swells; glideFromHz > 0 scoops up into the pitch.
Samples Horn(double frequencyHz, double holdSeconds, int sampleRate, const Adsr& envelope,
             double glideFromHz = 0.0);

// A water bubble: a sine rising from startHz to endHz as it closes, over seconds.
Samples Bubble(double startHz, double endHz, double seconds, int sampleRate);

// A knock or drum: a sine falling from startHz to endHz with a short strike envelope.
Samples Thump(double startHz, double endHz, double decaySeconds, double seconds, int sampleRate);

// Noise through a band pass whose centre glides from startHz to endHz, shaped by a
// strike envelope (or a swell when attackSeconds is long). Water, air and whooshes.
struct NoiseShape {
    double startHz = 1000.0;
    double endHz = 1000.0;
    double q = 0.8;
    double attackSeconds = 0.005;
    double decaySeconds = 0.1;
    double topHz = 5000.0;  // the noise is dulled above this
};
Samples SweptNoise(double seconds, int sampleRate, const NoiseShape& shape, Random& random);

}  // namespace synth
