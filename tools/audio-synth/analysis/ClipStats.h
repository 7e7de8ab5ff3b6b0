// Measurements of a rendered or loaded clip that stand in for listening: levels,
// how quietly it starts and ends, clicks, how much energy sits in the piercing top
// band, its brightness, and for music how cleanly the loop point joins.
#pragma once

#include "tools/audio-synth/dsp/Buffer.h"

namespace synth {

// How much of each end counts as "the edge": a quarter millisecond, short enough that
// a soft attack is still near silence there and an abrupt start is not.
inline constexpr double kEdgeSeconds = 0.00025;

struct ClipStats {
    double seconds = 0.0;
    double peakDbfs = -200.0;   // loudest sample, any channel
    double rmsDbfs = -200.0;    // over the whole clip, all channels
    double startLevel = 0.0;    // loudest sample of the first kEdgeSeconds, full scale 1
    double endLevel = 0.0;      // loudest sample of the last kEdgeSeconds
    double clickRatio = 0.0;    // loudest content above clickBandHz / peak: clicks stand out
    double topBandShare = 0.0;  // share of the energy above 6 kHz
    double centroidHz = 0.0;    // spectral centre of mass, a measure of brightness
};

// Frequency above which a smooth sound has almost nothing and a click has plenty.
double ClickBandHz(int sampleRate);

ClipStats Measure(const Audio& audio);

// How the end of a looping clip runs into its start. The step across the join is
// compared with the steps between neighbouring samples elsewhere, and the click band
// right at the seam with the loudest click-band content anywhere else.
struct LoopJoin {
    double joinStep = 0.0;        // largest |first - last| over the channels
    double typicalStep = 0.0;     // 99th percentile of |x[n+1] - x[n]| in the clip
    double joinClickRatio = 0.0;  // click-band content at the join / elsewhere (loudest)
};

LoopJoin MeasureLoopJoin(const Audio& audio);

}  // namespace synth
