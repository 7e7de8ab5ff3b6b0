#include "tools/audio-synth/dsp/Oscillator.h"

#include <cmath>
#include <numbers>

namespace synth {
namespace {

// The polyBLEP residual that smooths a unit step at phase 0; t is the phase, dt the
// phase step per sample.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        const double x = t / dt;
        return x + x - x * x - 1.0;
    }
    if (t > 1.0 - dt) {
        const double x = (t - 1.0) / dt;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

double Wrap(double phase) {
    return phase - std::floor(phase);
}

}  // namespace

float SineOfCycles(double cycles) {
    return static_cast<float>(std::sin(2.0 * std::numbers::pi * cycles));
}

double MidiToHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

float Oscillator::Next(double frequencyHz, int sampleRate) {
    const double dt = frequencyHz / sampleRate;
    const double t = phase_;
    double value = 0.0;
    switch (wave_) {
        case Wave::Sine:
            value = std::sin(2.0 * std::numbers::pi * t);
            break;
        case Wave::Saw:
            value = 2.0 * t - 1.0 - PolyBlep(t, dt);
            break;
        case Wave::Triangle:
            // Harmonics fall as 1/n^2, so the plain shape aliases too little to matter.
            value = 1.0 - 4.0 * std::fabs(t - 0.5);
            break;
        case Wave::Pulse:
            value = t < pulseWidth_ ? 1.0 : -1.0;
            value += PolyBlep(t, dt);
            value -= PolyBlep(Wrap(t + 1.0 - pulseWidth_), dt);
            break;
    }
    phase_ = Wrap(t + dt);
    return static_cast<float>(value);
}

}  // namespace synth
