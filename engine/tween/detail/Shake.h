// Internal: the deterministic pattern of a shake tween.
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/detail/TweenSlot.h"

namespace engine::detail {

// The offset from the rest position at `progress` (0..1) of a shake lasting
// `durationSeconds`: kicks alternate back and forth, each turned by up to the
// randomness, weakening towards the end when fading out. Zero at both ends; the
// same seed always gives the same pattern.
Vec2 ShakeOffset(const Shake& shake, float durationSeconds, float progress);

}  // namespace engine::detail
