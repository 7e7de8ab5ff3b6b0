/*
 * Computes envelope levels as pure functions of time, with SmoothStep supplying the rise for both
 * the struck and the held shapes.
 */
#include "tools/audio-synth/dsp/Envelope.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

double SmoothStep(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return 0.5 - 0.5 * std::cos(std::numbers::pi * x);
}

double Strike(double t, double attackSeconds, double decaySeconds) {
    if (t <= 0.0) return 0.0;
    const double rise = attackSeconds > 0.0 ? SmoothStep(t / attackSeconds) : 1.0;
    // The clamp holds the fall at 1 until the attack is over, so decay starts from the full level.
    const double fall = std::exp(-std::max(0.0, t - attackSeconds) / decaySeconds);
    return rise * fall;
}

double Adsr::At(double t, double holdSeconds) const {
    auto held = [this](double time) {
        if (time <= 0.0) return 0.0;
        if (time < attackSeconds) return SmoothStep(time / attackSeconds);
        const double sinceAttack = time - attackSeconds;
        return sustainLevel + (1.0 - sustainLevel) * std::exp(-sinceAttack / decaySeconds);
    };
    if (t < holdSeconds) return held(t);
    const double x = (t - holdSeconds) / releaseSeconds;
    if (x >= 1.0) return 0.0;
    // (1 - x)^3 meets zero with zero slope, so the release ends without a corner.
    const double fall = (1.0 - x) * (1.0 - x) * (1.0 - x);
    // Release starts from the level actually reached, so a note let go during its attack does not
    // jump. With the default times and a hold of 0.005 s, that level is 0.5, and halfway through
    // the release it is 0.0625.
    return held(holdSeconds) * fall;
}

}  // namespace synth
