// Second-order filters (the usual audio-cookbook biquads) and a one-pole smoother.
// Coefficients can be changed between samples for sweeps; the state carries over.
#pragma once

namespace synth {

class Biquad {
  public:
    // Cutoff and centre frequencies in hertz; q is the resonance (0.707 is flat).
    void SetLowPass(double cutoffHz, double q, int sampleRate);
    void SetHighPass(double cutoffHz, double q, int sampleRate);
    // Band pass with 0 dB gain at the centre.
    void SetBandPass(double centreHz, double q, int sampleRate);
    // Bell boost or cut of gainDb around centreHz.
    void SetPeak(double centreHz, double q, double gainDb, int sampleRate);

    float Process(float input);
    void Reset() { x1_ = x2_ = y1_ = y2_ = 0.0; }

  private:
    void Set(double b0, double b1, double b2, double a0, double a1, double a2);

    double b0_ = 1.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
    double x1_ = 0.0, x2_ = 0.0, y1_ = 0.0, y2_ = 0.0;
};

// One-pole low pass: y += k (x - y). Smooths control signals and dulls noise.
class OnePole {
  public:
    void SetCutoff(double cutoffHz, int sampleRate);
    float Process(float input);

  private:
    double k_ = 1.0;
    double y_ = 0.0;
};

}  // namespace synth
