/*
 * Does arithmetic on whole sample buffers in place, with durations turned into sample counts by
 * SamplesFor and levels converted between decibels and linear gain. The mixing functions add to
 * what the target already holds and never resize it, so a caller sizes the target first. MixPanned
 * splits one source into two gains and passes each side to the wrapping or the cutting mixer.
 */
#include "tools/audio-synth/dsp/Buffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

std::size_t SamplesFor(double seconds, int sampleRate) {
    // Written as a negated comparison so that NaN is caught along with zero and negative
    // durations, before the conversion to an unsigned type.
    if (!(seconds > 0.0)) return 0;
    return static_cast<std::size_t>(std::llround(seconds * sampleRate));
}

double DbToGain(double decibels) {
    return std::pow(10.0, decibels / 20.0);
}

double GainToDb(double gain) {
    // Zero has no finite logarithm, so silence gets a fixed -200 dB.
    return gain > 0.0 ? 20.0 * std::log10(gain) : -200.0;
}

float Peak(const Samples& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

void MixInto(Samples& target, const Samples& source, std::size_t offset, float gain) {
    // Must come before the subtraction, which would wrap around for an offset past the end. With
    // 10 target samples, offset 8 and 5 source samples, only 2 are mixed.
    if (offset >= target.size()) return;
    const std::size_t count = std::min(source.size(), target.size() - offset);
    for (std::size_t i = 0; i < count; ++i) target[offset + i] += source[i] * gain;
}

void MixWrapped(Samples& target, const Samples& source, std::size_t offset, float gain) {
    const std::size_t size = target.size();
    if (size == 0) return;
    // The offset may lie several loops ahead: 23 in a loop of 10 starts at 3. A source longer than
    // the loop goes round again and adds onto itself.
    std::size_t at = offset % size;
    for (float s : source) {
        target[at] += s * gain;
        if (++at == size) at = 0;
    }
}

void MixPanned(Samples& left, Samples& right, const Samples& source, std::size_t offset, float gain,
               float pan, bool wrap) {
    // Maps pan -1..1 to an angle of 0..pi/2. The squares of cosine and sine sum to 1, so loudness
    // holds across the field; at centre both sides get about 0.707.
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * std::numbers::pi / 4.0;
    const auto leftGain = static_cast<float>(std::cos(angle)) * gain;
    const auto rightGain = static_cast<float>(std::sin(angle)) * gain;
    if (wrap) {
        MixWrapped(left, source, offset, leftGain);
        MixWrapped(right, source, offset, rightGain);
    } else {
        MixInto(left, source, offset, leftGain);
        MixInto(right, source, offset, rightGain);
    }
}

void FadeEdges(Samples& samples, int sampleRate, double fadeInSeconds, double fadeOutSeconds) {
    const std::size_t size = samples.size();
    // Each fade is limited to the buffer, but the two may overlap, and shared samples are then
    // scaled by both. A zero-length fade skips its loop and leaves that edge as it was.
    const std::size_t fadeIn = std::min(SamplesFor(fadeInSeconds, sampleRate), size);
    const std::size_t fadeOut = std::min(SamplesFor(fadeOutSeconds, sampleRate), size);
    // The first and last samples land exactly on zero.
    for (std::size_t i = 0; i < fadeIn; ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(fadeIn);
        samples[i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * x));
    }
    for (std::size_t i = 0; i < fadeOut; ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(fadeOut);
        samples[size - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * x));
    }
}

void NormalizePeak(Audio& audio, double peakDbfs) {
    float peak = 0.0f;
    for (const Samples& channel : audio.channels) peak = std::max(peak, Peak(channel));
    // A silent clip has no peak to scale from and would divide by zero.
    if (peak <= 0.0f) return;
    const auto gain = static_cast<float>(DbToGain(peakDbfs) / peak);
    for (Samples& channel : audio.channels)
        for (float& s : channel) s *= gain;
}

void TrimTail(Samples& samples, int sampleRate, double floorDbfs, double tailSeconds) {
    // The threshold is relative to this buffer's own peak: a peak of 0.5 and a floor of -60 dB
    // give 0.0005. In a silent buffer it is 0, nothing lies below it, and the length stays
    // unchanged.
    const float threshold = Peak(samples) * static_cast<float>(DbToGain(floorDbfs));
    std::size_t last = samples.size();
    while (last > 0 && std::fabs(samples[last - 1]) < threshold) --last;
    const std::size_t keep = std::min(samples.size(), last + SamplesFor(tailSeconds, sampleRate));
    samples.resize(keep);
}

}  // namespace synth
