// Node-level shortcuts: the same tweens as TweenRunner, found through the node's
// scene, so code holding only a node can animate it. On a node outside any scene
// with a runner they return an empty handle, on which every call does nothing.
//   tweens::Scale(panel, 1.0f, 0.35f).SetEase(Ease::OutBack);
#pragma once

#include <utility>

#include "engine/tween/TweenRunner.h"

namespace engine::tweens {

namespace detail {
template <class Make>
Tween Through(Node& node, Make&& make) {
    TweenRunner* runner = TweenRunner::Of(node);
    return runner ? make(*runner) : Tween{};
}
}  // namespace detail

inline Tween Move(Node& node, Vec2 worldTarget, float seconds) {
    return detail::Through(node,
                           [&](TweenRunner& r) { return r.Move(node, worldTarget, seconds); });
}
inline Tween LocalMove(Node& node, Vec2 localTarget, float seconds) {
    return detail::Through(node,
                           [&](TweenRunner& r) { return r.LocalMove(node, localTarget, seconds); });
}
inline Tween AnchorMove(Node& node, Vec2 anchoredTarget, float seconds) {
    return detail::Through(
        node, [&](TweenRunner& r) { return r.AnchorMove(node, anchoredTarget, seconds); });
}
inline Tween Scale(Node& node, float uniformScale, float seconds) {
    return detail::Through(node,
                           [&](TweenRunner& r) { return r.Scale(node, uniformScale, seconds); });
}
inline Tween Rotate(Node& node, float degrees, float seconds) {
    return detail::Through(node, [&](TweenRunner& r) { return r.Rotate(node, degrees, seconds); });
}
inline Tween Fade(Node& node, float alpha, float seconds, Paint paint = Paint::Auto) {
    return detail::Through(node,
                           [&](TweenRunner& r) { return r.Fade(node, alpha, seconds, paint); });
}
inline Tween Tint(Node& node, Color color, float seconds, Paint paint = Paint::Auto) {
    return detail::Through(node,
                           [&](TweenRunner& r) { return r.Tint(node, color, seconds, paint); });
}
// Ends every tween of the node (see TweenRunner::KillTweensOf).
inline int Kill(Node& node, bool complete = false) {
    TweenRunner* runner = TweenRunner::Of(node);
    return runner ? runner->KillTweensOf(node, complete) : 0;
}

}  // namespace engine::tweens
