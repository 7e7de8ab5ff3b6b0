/*
 * Turns a frequency and a resonance into filter coefficients, then runs samples through them one
 * at a time. The Set functions replace coefficients only, while Process alone advances the stored
 * history, so a sweep can call them in turn. One filter object therefore serves one signal.
 */
#include "tools/audio-synth/dsp/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

// Angular frequency of a cutoff, kept below Nyquist so a sweep can never blow up.
double Omega(double hz, int sampleRate) {
    // The lower limit keeps the sine of the angle, and with it alpha, above zero.
    const double limited = std::clamp(hz, 1.0, 0.49 * sampleRate);
    return 2.0 * std::numbers::pi * limited / sampleRate;
}

}  // namespace

void Biquad::Set(double b0, double b1, double b2, double a0, double a1, double a2) {
    // Dividing by a0 here spares Process a division per sample.
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
}

void Biquad::SetLowPass(double cutoffHz, double q, int sampleRate) {
    const double w = Omega(cutoffHz, sampleRate);
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    Set((1.0 - c) / 2.0, 1.0 - c, (1.0 - c) / 2.0, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

void Biquad::SetHighPass(double cutoffHz, double q, int sampleRate) {
    const double w = Omega(cutoffHz, sampleRate);
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    Set((1.0 + c) / 2.0, -(1.0 + c), (1.0 + c) / 2.0, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

void Biquad::SetBandPass(double centreHz, double q, int sampleRate) {
    const double w = Omega(centreHz, sampleRate);
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    Set(alpha, 0.0, -alpha, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

void Biquad::SetPeak(double centreHz, double q, double gainDb, int sampleRate) {
    const double w = Omega(centreHz, sampleRate);
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    // This is the square root of the linear gain, since the centre is boosted by a in the
    // numerator and again through the denominator. 12 dB gives about 1.995, and its square 3.98 is
    // 12 dB; 0 dB gives 1 and passes the signal unchanged.
    const double a = std::pow(10.0, gainDb / 40.0);
    Set(1.0 + alpha * a, -2.0 * c, 1.0 - alpha * a, 1.0 + alpha / a, -2.0 * c, 1.0 - alpha / a);
}

float Biquad::Process(float input) {
    const double x = input;
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older slot must be filled before the newer one is overwritten. History stays in double,
    // so rounding to float is not fed back.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

void OnePole::SetCutoff(double cutoffHz, int sampleRate) {
    // At 1000 Hz and 44100 samples per second k is about 0.133, so a step from 0 to 1 reads 0.133,
    // then 0.248.
    k_ = 1.0 - std::exp(-2.0 * std::numbers::pi * cutoffHz / sampleRate);
}

float OnePole::Process(float input) {
    y_ += k_ * (input - y_);
    return static_cast<float>(y_);
}

}  // namespace synth
