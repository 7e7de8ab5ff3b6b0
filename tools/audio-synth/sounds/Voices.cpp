/*
 * Synthesises the single notes and noises that the effects and the song mix together. Struck
 * sounds go through Modal, which sums decaying sines from a mode table; reeds and horns filter
 * detuned oscillators under an envelope; bubbles, thumps and noise sweep a pitch or a filter over
 * time. Each generator ends by scaling its buffer to a peak of 1, so the gain given when a note is
 * mixed sets its loudness. No state survives a call except the Random that SweptNoise is handed.
 */
#include "tools/audio-synth/sounds/Voices.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "tools/audio-synth/dsp/Filter.h"
#include "tools/audio-synth/dsp/Oscillator.h"

namespace synth {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A silent buffer is left as it is, which avoids dividing by zero.
void ScaleToUnitPeak(Samples& samples) {
    const float peak = Peak(samples);
    if (peak > 0.0f)
        for (float& s : samples) s /= peak;
}

// Bell modes: a hum an octave down, the strike note, a minor-third "tierce", the
// fifth and the octave. Paired modes a hair apart make the slow shimmer of real bells.
constexpr std::array<Mode, 9> kBellModes{{
    {0.5, 0.35, 0.9},
    {1.0, 1.0, 0.6},
    {1.003, 0.4, 0.55},
    {1.19, 0.45, 0.4},
    {1.5, 0.25, 0.3},
    {2.0, 0.4, 0.25},
    {2.003, 0.2, 0.22},
    {2.5, 0.12, 0.15},
    {3.0, 0.08, 0.1},
}};

// The ratios are those of a free metal bar, not whole multiples, which gives the metallic ring.
constexpr std::array<Mode, 3> kGlockModes{{
    {1.0, 1.0, 0.35},
    {2.756, 0.22, 0.1},
    {5.404, 0.05, 0.04},
}};

// High notes lose upper modes to the 6000 Hz limit in Marimba: at C6, about 1047 Hz, the 9.2 mode
// would be near 9630 Hz and is dropped, while the 3.93 mode stays.
constexpr std::array<Mode, 4> kMarimbaModes{{
    {1.0, 1.0, 0.32},
    {2.0, 0.06, 0.2},
    {3.93, 0.18, 0.07},
    {9.2, 0.03, 0.02},
}};

}  // namespace

Samples Modal(double frequencyHz, double seconds, int sampleRate, std::span<const Mode> modes,
              double attackSeconds, double topHz) {
    Samples out(SamplesFor(seconds, sampleRate), 0.0f);
    for (const Mode& mode : modes) {
        const double hz = frequencyHz * mode.ratio;
        // The second test keeps modes below half the sample rate, where they would alias. The
        // fundamental is tested too, so a high enough note comes out silent.
        if (hz >= topHz || hz >= sampleRate * 0.45) continue;
        // Higher modes hit a soft mallet less hard.
        const double softness = 1.0 / (1.0 + hz * attackSeconds * 0.5);
        // The frequency is constant within a mode, so the phase can be computed from i directly;
        // the gliding voices below have to accumulate it instead.
        const double step = kTwoPi * hz / sampleRate;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = static_cast<double>(i) / sampleRate;
            out[i] += static_cast<float>(mode.gain * softness *
                                         Strike(t, attackSeconds, mode.decaySeconds) *
                                         std::sin(step * static_cast<double>(i)));
        }
    }
    ScaleToUnitPeak(out);
    return out;
}

Samples Bell(double frequencyHz, double seconds, int sampleRate) {
    return Modal(frequencyHz, seconds, sampleRate, kBellModes, 0.002, 5000.0);
}

Samples Glock(double frequencyHz, double seconds, int sampleRate) {
    return Modal(frequencyHz, seconds, sampleRate, kGlockModes, 0.0015, 6500.0);
}

Samples Marimba(double frequencyHz, double seconds, int sampleRate) {
    return Modal(frequencyHz, seconds, sampleRate, kMarimbaModes, 0.003, 6000.0);
}

// The envelope decides the buffer length from holdSeconds, so the release has room after the hold.
Samples Reed(double frequencyHz, double holdSeconds, int sampleRate, const Adsr& envelope) {
    Samples out(SamplesFor(envelope.LengthSeconds(holdSeconds), sampleRate), 0.0f);
    // Two reeds a few cents apart per note: the concertina's beating "wet" tuning.
    Oscillator low(Wave::Saw, 0.0);
    Oscillator high(Wave::Saw, 0.37);
    Oscillator body(Wave::Pulse, 0.11, 0.3);
    Biquad tone;
    // The cutoff follows the note at five times its pitch until 640 Hz, then stays at 3200 Hz; a
    // 440 Hz note gets 2200 Hz.
    tone.SetLowPass(std::min(3200.0, frequencyHz * 5.0), 0.8, sampleRate);
    Biquad nasal;
    nasal.SetPeak(1300.0, 1.2, 3.0, sampleRate);
    // A ratio of five cents, about 1.0029. One saw is divided by it and the other multiplied, so
    // at 440 Hz they beat about 2.5 times a second.
    const double cents = std::pow(2.0, 5.0 / 1200.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // Vibrato fades in between 0.2 and 0.5 s, so short notes stay steady.
        const double vibrato =
            1.0 + 0.002 * SmoothStep((t - 0.2) / 0.3) * std::sin(kTwoPi * 5.2 * t);
        const double hz = frequencyHz * vibrato;
        const double raw = 0.45 * low.Next(hz / cents, sampleRate) +
                           0.45 * high.Next(hz * cents, sampleRate) +
                           0.25 * body.Next(hz, sampleRate);
        const double bellows = 1.0 + 0.05 * std::sin(kTwoPi * 4.1 * t);
        out[i] = nasal.Process(tone.Process(static_cast<float>(raw))) *
                 static_cast<float>(bellows * envelope.At(t, holdSeconds));
    }
    ScaleToUnitPeak(out);
    return out;
}

// A glideFromHz of zero or less means no glide; otherwise the note slides from there to
// frequencyHz in the first 0.12 s.
Samples Horn(double frequencyHz, double holdSeconds, int sampleRate, const Adsr& envelope,
             double glideFromHz) {
    Samples out(SamplesFor(envelope.LengthSeconds(holdSeconds), sampleRate), 0.0f);
    Oscillator a(Wave::Saw, 0.0);
    Oscillator b(Wave::Saw, 0.5);
    Oscillator round(Wave::Triangle, 0.25);
    // Gets its coefficients in the loop at sample 0, before its first use, then every 16 samples
    // to spare the cost of recomputing them each time. The cutoff moves between 1.2 and 4.2 times
    // the note.
    Biquad tone;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double level = envelope.At(t, holdSeconds);
        double hz = frequencyHz;
        if (glideFromHz > 0.0) {
            const double k = SmoothStep(t / 0.12);
            // Interpolates by ratio, so the slide covers equal musical intervals rather than equal
            // steps in hertz.
            hz = glideFromHz * std::pow(frequencyHz / glideFromHz, k);
        }
        hz *= 1.0 + 0.003 * SmoothStep((t - 0.3) / 0.4) * std::sin(kTwoPi * 4.6 * t);
        // Brass brightens as it gets louder: the filter follows the envelope.
        if (i % 16 == 0) tone.SetLowPass(frequencyHz * (1.2 + 3.0 * level), 0.9, sampleRate);
        const double raw = 0.35 * a.Next(hz * 0.998, sampleRate) +
                           0.35 * b.Next(hz * 1.002, sampleRate) + 0.5 * round.Next(hz, sampleRate);
        out[i] = tone.Process(static_cast<float>(raw)) * static_cast<float>(level);
    }
    ScaleToUnitPeak(out);
    return out;
}

Samples Bubble(double startHz, double endHz, double seconds, int sampleRate) {
    Samples out(SamplesFor(seconds, sampleRate), 0.0f);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(out.size());
        // Bubbles rise fastest at the start, then settle.
        const double hz = startHz + (endHz - startHz) * (1.0 - (1.0 - x) * (1.0 - x));
        // Phase is summed in cycles, because multiplying a changing frequency by time would
        // distort the glide.
        phase += hz / sampleRate;
        // Rises over the first 8% and falls to almost nothing at the end, so no separate edge fade
        // is needed.
        const double level = SmoothStep(x / 0.08) * std::pow(1.0 - x, 2.0);
        out[i] = static_cast<float>(level * std::sin(kTwoPi * phase));
    }
    ScaleToUnitPeak(out);
    return out;
}

Samples Thump(double startHz, double endHz, double decaySeconds, double seconds, int sampleRate) {
    Samples out(SamplesFor(seconds, sampleRate), 0.0f);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // The pitch drops faster than the sound decays: from 150 to 75 Hz with a decay of 0.25 s,
        // it is near 103 Hz after 0.1 s.
        const double hz = endHz + (startHz - endHz) * std::exp(-t / (decaySeconds * 0.4));
        phase += hz / sampleRate;
        out[i] = static_cast<float>(Strike(t, 0.002, decaySeconds) * std::sin(kTwoPi * phase));
    }
    // Strike may still be ringing when the buffer ends, so the cut is faded; the quarter limit
    // keeps short thumps from being mostly fade.
    FadeEdges(out, sampleRate, 0.0, std::min(0.02, seconds / 4.0));
    ScaleToUnitPeak(out);
    return out;
}

Samples SweptNoise(double seconds, int sampleRate, const NoiseShape& shape, Random& random) {
    Samples out(SamplesFor(seconds, sampleRate), 0.0f);
    Biquad band;
    Biquad dull;
    dull.SetLowPass(shape.topHz, 0.707, sampleRate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double x = static_cast<double>(i) / static_cast<double>(out.size());
        if (i % 16 == 0) {
            // Sweeps by ratio, so both frequencies must be above zero; 400 to 2200 Hz passes about
            // 938 Hz halfway.
            const double hz = shape.startHz * std::pow(shape.endHz / shape.startHz, x);
            band.SetBandPass(hz, shape.q, sampleRate);
        }
        // Draws one noise value per sample, so a different length or rate shifts what the caller's
        // generator yields next.
        const float noise = dull.Process(band.Process(random.Noise()));
        out[i] = noise * static_cast<float>(Strike(t, shape.attackSeconds, shape.decaySeconds));
    }
    FadeEdges(out, sampleRate, 0.0, std::min(0.03, seconds / 4.0));
    // Undoes the level lost in filtering, which varies with the band's width and position.
    ScaleToUnitPeak(out);
    return out;
}

}  // namespace synth
