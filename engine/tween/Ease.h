// Easing curves: how a tween's progress (0 at the start, 1 at the end) maps to
// how far its value has gone. Some curves leave 0..1 on the way (the back eases
// overshoot) but every curve starts at 0 and ends at exactly 1.
#pragma once

namespace engine {

enum class Ease : unsigned char {
    Default,  // what tweens use unless told otherwise: OutQuad
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,   // pulls back first, then moves
    OutBack,  // overshoots the end, then settles
    InOutBack,
    Flash,  // a stepped flicker between the last step reached and the next
};

// Use the curve's own default parameter.
inline constexpr float kDefaultEaseParameter = -1.0f;
// How far the back eases overshoot (the classic 10 % value).
inline constexpr float kDefaultBackOvershoot = 1.70158f;
// How many flickers the flash ease makes over a tween.
inline constexpr float kDefaultFlashCount = 6.0f;

// The eased progress for progress t in [0, 1]. `parameter` is the overshoot of the
// back eases or the number of flickers of Flash; anything negative means the
// default. t outside [0, 1] is clamped.
float EaseValue(Ease ease, float t, float parameter = kDefaultEaseParameter);

}  // namespace engine
