// Amplitude envelopes, evaluated directly at a time in seconds so a note can be
// rendered sample by sample without state. Every envelope starts at exactly 0 and
// rises along a smooth curve: an instant step is what the ear hears as a click.
#pragma once

namespace synth {

// Attack, decay, sustain, release. The note is held for holdSeconds (attack and decay
// run inside the hold), then released to exactly 0 over releaseSeconds.
struct Adsr {
    double attackSeconds = 0.01;
    double decaySeconds = 0.1;  // time constant of the fall from 1 to sustain
    double sustainLevel = 0.7;
    double releaseSeconds = 0.1;

    // Level at t seconds after the note starts, in [0, 1].
    double At(double t, double holdSeconds) const;
    // Total sounding time of a note held for holdSeconds, in seconds.
    double LengthSeconds(double holdSeconds) const { return holdSeconds + releaseSeconds; }
};

// A struck sound: smooth rise over attackSeconds, then exponential fall with the time
// constant decaySeconds. Never exactly reaches 0; callers cut with a fade.
double Strike(double t, double attackSeconds, double decaySeconds);

// Raised-cosine rise from 0 at x = 0 to 1 at x = 1, clamped outside.
double SmoothStep(double x);

}  // namespace synth
