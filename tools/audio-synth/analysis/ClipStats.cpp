/*
 * Reduces a clip to a few numbers by running its samples through filters and taking peaks and mean
 * squares. Measure handles each channel in turn, keeps the loudest value for peaks and edges, and
 * averages power and brightness over the channels. MeasureLoopJoin instead builds the passage a
 * looping player would produce and compares its seam with the rest of the clip. Both return
 * default values when there are too few frames to measure.
 */
#include "tools/audio-synth/analysis/ClipStats.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/audio-synth/dsp/Filter.h"

namespace synth {
namespace {

// Divides by count even when the buffer ends sooner, so missing samples count as silence.
double Rms(const Samples& samples, std::size_t from, std::size_t count) {
    double sum = 0.0;
    for (std::size_t i = from; i < from + count && i < samples.size(); ++i)
        sum += static_cast<double>(samples[i]) * samples[i];
    return count > 0 ? std::sqrt(sum / static_cast<double>(count)) : 0.0;
}

double MaxAbs(const Samples& samples, std::size_t from, std::size_t count) {
    double peak = 0.0;
    for (std::size_t i = from; i < from + count && i < samples.size(); ++i)
        peak = std::max(peak, static_cast<double>(std::fabs(samples[i])));
    return peak;
}

// The signal through a steep high pass (two cascaded biquads).
Samples HighPassed(const Samples& samples, double cutoffHz, int sampleRate) {
    Biquad first;
    Biquad second;
    // These two q values together give a fourth-order Butterworth response: flat above the cutoff
    // and falling about 24 dB per octave below it. Equal q values would not give the same flat
    // shape with a sharp corner.
    first.SetHighPass(cutoffHz, 0.54, sampleRate);
    second.SetHighPass(cutoffHz, 1.31, sampleRate);
    Samples out(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        out[i] = second.Process(first.Process(samples[i]));
    return out;
}

// Spectral centroid from a handful of band energies: cheap and good enough to rank
// clips by brightness.
double Centroid(const Samples& samples, int sampleRate) {
    double weighted = 0.0;
    double total = 0.0;
    const double nyquist = sampleRate / 2.0;
    // Centres lie half an octave apart: 125, 177, 250 Hz and so on, up to 16000 Hz at a 44100 Hz
    // sample rate. Each band gets a fresh filter so no state leaks from the previous one.
    for (double centre = 125.0; centre < nyquist * 0.9; centre *= std::numbers::sqrt2) {
        Biquad band;
        band.SetBandPass(centre, 1.4, sampleRate);
        double energy = 0.0;
        for (float s : samples) {
            const float y = band.Process(s);
            energy += static_cast<double>(y) * y;
        }
        weighted += centre * energy;
        total += energy;
    }
    return total > 0.0 ? weighted / total : 0.0;
}

}  // namespace

double ClickBandHz(int sampleRate) {
    // The second term keeps the cutoff below Nyquist at low rates: 44100 Hz uses 12000, while
    // 22050 Hz uses 8820.
    return std::min(12000.0, sampleRate * 0.4);
}

ClipStats Measure(const Audio& audio) {
    ClipStats stats;
    stats.seconds = audio.Seconds();
    const std::size_t frames = audio.Frames();
    // Returning here also covers a clip without channels, which would otherwise divide by zero
    // below.
    if (frames == 0) return stats;
    // At 44100 Hz the edge is 11 samples. It is at least one, so low rates still measure
    // something, and at most the clip length, so frames - edge below cannot wrap around.
    const std::size_t edge =
        std::min(frames, std::max<std::size_t>(1, SamplesFor(kEdgeSeconds, audio.sampleRate)));
    double peak = 0.0;
    double sumSquares = 0.0;
    double topEnergy = 0.0;
    double clickPeak = 0.0;
    double centroid = 0.0;
    for (const Samples& channel : audio.channels) {
        peak = std::max(peak, static_cast<double>(Peak(channel)));
        const double rms = Rms(channel, 0, frames);
        sumSquares += rms * rms;
        stats.startLevel = std::max(stats.startLevel, MaxAbs(channel, 0, edge));
        stats.endLevel = std::max(stats.endLevel, MaxAbs(channel, frames - edge, edge));
        const double top = Rms(HighPassed(channel, 6000.0, audio.sampleRate), 0, frames);
        topEnergy += top * top;
        clickPeak =
            std::max(clickPeak, static_cast<double>(Peak(HighPassed(
                                    channel, ClickBandHz(audio.sampleRate), audio.sampleRate))));
        centroid += Centroid(channel, audio.sampleRate);
    }
    const double channels = static_cast<double>(audio.channels.size());
    stats.peakDbfs = GainToDb(peak);
    // Channels are averaged as power, not as level: RMS values of 0.3 and 0.1 give a mean square
    // of 0.05, which is about -13 dBFS.
    stats.rmsDbfs = GainToDb(std::sqrt(sumSquares / channels));
    stats.topBandShare = sumSquares > 0.0 ? topEnergy / sumSquares : 0.0;
    stats.clickRatio = peak > 0.0 ? clickPeak / peak : 0.0;
    // Each channel weighs the same here however loud it is, so a silent one, whose centroid is 0,
    // pulls the result down.
    stats.centroidHz = centroid / channels;
    return stats;
}

LoopJoin MeasureLoopJoin(const Audio& audio) {
    LoopJoin join;
    const std::size_t frames = audio.Frames();
    if (frames < 4) return join;
    // Half the clip at most, so the tail and head pieces taken below never overlap.
    const std::size_t window = std::min(frames / 2, SamplesFor(0.05, audio.sampleRate));
    std::vector<double> steps;
    steps.reserve(frames * audio.channels.size());
    double clickJoin = 0.0;
    double clickElsewhere = 0.0;
    for (const Samples& channel : audio.channels) {
        join.joinStep = std::max(join.joinStep,
                                 static_cast<double>(std::fabs(channel.front() - channel.back())));
        for (std::size_t i = 1; i < frames; ++i)
            steps.push_back(std::fabs(static_cast<double>(channel[i]) - channel[i - 1]));

        // Play the clip's end straight into its start, as the looping player does, and
        // look for a click right at the seam.
        Samples seam(channel.end() - static_cast<std::ptrdiff_t>(window), channel.end());
        // The join now sits at index window. The tail in front of it gives the filter time to
        // settle before the seam is reached. At 44100 Hz and full length, window is 2205 and near
        // is 132, so samples 2073 to 2336 are searched.
        seam.insert(seam.end(), channel.begin(),
                    channel.begin() + static_cast<std::ptrdiff_t>(window));
        const Samples seamHigh = HighPassed(seam, ClickBandHz(audio.sampleRate), audio.sampleRate);
        const std::size_t near = SamplesFor(0.003, audio.sampleRate);
        clickJoin = std::max(clickJoin, MaxAbs(seamHigh, window - near, 2 * near));
        const Samples high = HighPassed(channel, ClickBandHz(audio.sampleRate), audio.sampleRate);
        // Skip the filter's own settling at the start.
        clickElsewhere = std::max(clickElsewhere, MaxAbs(high, window, frames - window));
    }
    // Only the element at this rank has to be in its sorted place, so a full sort is avoided. With
    // 200 steps the rank is 198. Four or more frames guarantee at least three steps, so the index
    // is valid.
    std::nth_element(steps.begin(),
                     steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 99 / 100),
                     steps.end());
    join.typicalStep = steps[steps.size() * 99 / 100];
    join.joinClickRatio = clickElsewhere > 0.0 ? clickJoin / clickElsewhere : 0.0;
    return join;
}

}  // namespace synth
