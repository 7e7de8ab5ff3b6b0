#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace engine {
namespace {

float InBack(float t, float s) {
    return t * t * ((s + 1.0f) * t - s);
}

float OutBack(float t, float s) {
    const float u = t - 1.0f;
    return u * u * ((s + 1.0f) * u + s) + 1.0f;
}

float InOutBack(float t, float s) {
    // The usual form scales the overshoot so each half overshoots like the one-way ease.
    const float k = s * 1.525f;
    if (t < 0.5f) {
        const float u = 2.0f * t;
        return 0.5f * u * u * ((k + 1.0f) * u - k);
    }
    const float u = 2.0f * t - 2.0f;
    return 0.5f * (u * u * ((k + 1.0f) * u + k) + 2.0f);
}

// Each flicker shows the next step for its first half and falls back to the step
// already reached for its second half, so the value advances while it blinks.
float Flash(float t, float count) {
    const float flickers = std::max(1.0f, std::round(count));
    const float scaled = t * flickers;
    const float reached = std::floor(scaled);
    const bool firstHalf = scaled - reached < 0.5f;
    return std::min(1.0f, (firstHalf ? reached + 1.0f : reached) / flickers);
}

}  // namespace

float EaseValue(Ease ease, float t, float parameter) {
    // The ends are exact for every curve, so a finished tween sits on its end value.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const bool useDefault = parameter < 0.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::Default:
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            const float u = 2.0f - 2.0f * t;
            return 1.0f - u * u * u * 0.5f;
        }
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi * 0.5f);
        case Ease::OutSine:
            return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine:
            return 0.5f * (1.0f - std::cos(t * kPi));
        case Ease::InBack:
            return InBack(t, useDefault ? kDefaultBackOvershoot : parameter);
        case Ease::OutBack:
            return OutBack(t, useDefault ? kDefaultBackOvershoot : parameter);
        case Ease::InOutBack:
            return InOutBack(t, useDefault ? kDefaultBackOvershoot : parameter);
        case Ease::Flash:
            return Flash(t, useDefault ? kDefaultFlashCount : parameter);
    }
    return t;
}

}  // namespace engine
