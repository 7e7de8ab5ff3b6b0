// The path a shoal fish swims along, and the boss's hit points. The path is a
// quadratic Bezier whose control point is the midpoint of its ends, so shoals
// cross the sea in a straight line; the curve form is kept so a bowed path is a
// one-line change of the control point.
#pragma once

#include <array>

#include "core/money/Money.h"
#include "engine/core/Math.h"

namespace core {

// Points a shoal path is made of.
inline constexpr int kFishPathPoints = 20;

// The quadratic Bezier (1 - t)^2 p0 + 2 t (1 - t) p1 + t^2 p2; t in [0, 1].
engine::Vec2 GetBezierPoint(float t, engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2);

// 20 points from just after start to end (start itself is not included, the last
// point is end). `height` lifts the control point off the midpoint along a zero
// direction, so it does not bend the path.
std::array<engine::Vec2, kFishPathPoints> CreateFishPath(engine::Vec2 startTrans,
                                                         engine::Vec2 endTrans, float height);

// Full HP of the boss of the current sea point (preference nowPoint, default 1):
// the boss's book value without its fraction x 10^exponent(unit) x 20. 0 when the
// book has no boss for that point.
Money GetBossHp();

}  // namespace core
