// Band-limited oscillators. Each keeps its own phase (in cycles, [0, 1)) and is asked
// for one sample at a time with the frequency of that sample, so pitch glides and
// vibrato need nothing special. Saw and pulse use polyBLEP corrections, which keep
// aliasing low enough for bright reeds even at 22.05 kHz.
#pragma once

namespace synth {

enum class Wave { Sine, Triangle, Saw, Pulse };

class Oscillator {
  public:
    explicit Oscillator(Wave wave, double startPhase = 0.0, double pulseWidth = 0.5)
        : wave_(wave), phase_(startPhase), pulseWidth_(pulseWidth) {}

    // The next sample in [-1, 1] at frequencyHz, then advances the phase.
    float Next(double frequencyHz, int sampleRate);

  private:
    Wave wave_;
    double phase_;
    double pulseWidth_;
};

// Sine of a phase in cycles.
float SineOfCycles(double cycles);

// Frequency of a MIDI note number (69 = A4 = 440 Hz), in hertz.
double MidiToHz(double note);

}  // namespace synth
