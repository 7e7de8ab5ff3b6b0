#include "tools/audio-synth/dsp/Pluck.h"

#include <algorithm>
#include <cmath>

#include "tools/audio-synth/dsp/Filter.h"

namespace synth {

Samples Pluck(double frequencyHz, double seconds, int sampleRate, const PluckTone& tone,
              Random& random) {
    Samples out(SamplesFor(seconds, sampleRate), 0.0f);
    if (out.empty() || frequencyHz <= 0.0) return out;

    // The loop filter is y = (1 - s) x[n] + s x[n-1]: s = 0.5 is the classic average;
    // a smaller s keeps more highs. It delays by s samples, which the tuning allows for.
    const double brightness = std::clamp(tone.brightness, 0.0, 1.0);
    const double s = 0.5 - 0.35 * brightness;
    const double period = static_cast<double>(sampleRate) / frequencyHz;
    const double wanted = std::max(2.0, period - s);
    const auto length = static_cast<std::size_t>(std::floor(wanted - 0.1));
    // The fraction left over goes to a first-order all-pass, which tunes the string
    // between whole samples.
    const double fraction = wanted - static_cast<double>(length);
    const double allPass = (1.0 - fraction) / (1.0 + fraction);
    const double loss = std::pow(10.0, -3.0 / (frequencyHz * std::max(0.05, tone.ringSeconds)));

    // The excitation: noise, dulled for a soft pluck, with a comb notch for the pick
    // position, and its mean removed so the string carries no offset.
    Samples line(length, 0.0f);
    OnePole soften;
    soften.SetCutoff(600.0 + 9000.0 * brightness * brightness, sampleRate);
    for (float& v : line) v = soften.Process(random.Noise());
    const auto pick = static_cast<std::size_t>(std::clamp(tone.pickPosition, 0.0, 0.5) *
                                               static_cast<double>(length));
    Samples burst = line;
    for (std::size_t i = pick; i < length; ++i) burst[i] = line[i] - line[i - pick];
    double mean = 0.0;
    for (float v : burst) mean += v;
    mean /= static_cast<double>(length);
    for (std::size_t i = 0; i < length; ++i) line[i] = static_cast<float>(burst[i] - mean);

    std::size_t at = 0;
    double previous = 0.0;
    double apIn = 0.0;
    double apOut = 0.0;
    for (float& sample : out) {
        const double current = line[at];
        const double filtered = ((1.0 - s) * current + s * previous) * loss;
        previous = current;
        const double tuned = allPass * filtered + apIn - allPass * apOut;
        apIn = filtered;
        apOut = tuned;
        line[at] = static_cast<float>(tuned);
        sample = static_cast<float>(current);
        if (++at == length) at = 0;
    }
    const float peak = Peak(out);
    if (peak > 0.0f)
        for (float& v : out) v /= peak;
    return out;
}

}  // namespace synth
