// Internal: one tween's state in the runner's pool. Not for use outside
// engine/tween.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Owner.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

namespace detail {

enum class TweenProperty : unsigned char {
    Interval,  // no value: waits, or carries callbacks
    Sequence,
    Position,  // world
    LocalPosition,
    AnchoredPosition,
    SizeDelta,
    Scale,
    Rotation,    // local z
    LocalEuler,  // tilts about x and y, and z
    Tint,
    Fade,
    SliderValue,
    TypedText,
    Float,
    LocalPath,
    ShakePosition,
    ShakeRotation,
};

// Axis bits of two-component properties: a single-axis tween leaves the other
// axis to whoever else moves it.
inline constexpr unsigned char kAxisX = 1;
inline constexpr unsigned char kAxisY = 2;
inline constexpr unsigned char kAxisXY = kAxisX | kAxisY;

// An entry of a sequence: a nested tween, or a callback when child is kNoTween.
struct SequenceItem {
    float startSeconds = 0.0f;
    std::uint32_t child = kNoTween;
    std::function<void()> callback;
};

// Payloads only some kinds need, kept out of the slot so the pool stays compact.
struct TweenExtra {
    std::function<void(float)> setter;  // Float
    std::string markup;                 // TypedText: the whole text
    std::size_t visibleLength = 0;
    std::size_t shownCount = std::numeric_limits<std::size_t>::max();
    std::vector<Vec2> path;           // LocalPath: the waypoints (the start is in `from`)
    std::vector<float> pathDistance;  // running length from the start to each point
    std::vector<SequenceItem> items;  // Sequence, sorted by start when it first plays
    float lastStartSeconds = 0.0f;    // Sequence: where Join places a tween
};

struct Shake {
    Vec2 strength{};
    float randomnessDegrees = 90.0f;
    std::uint32_t seed = 0;
    int vibrato = 10;
    bool fadeOut = true;
};

struct TweenSlot {
    std::uint32_t generation = 0;
    std::uint32_t parent = kNoTween;  // the sequence this tween is nested in
    // Bumped by every control call (kill, restart, goto, complete, direction), so
    // a step that ran a callback can tell the tween was changed under it.
    std::uint32_t version = 0;

    bool alive = false;
    bool playing = false;
    bool backwards = false;
    bool started = false;    // start values taken
    bool freshStart = true;  // the next forward step begins at 0: callbacks at 0 fire
    bool autoKill = true;
    bool relative = false;
    unsigned char axes = kAxisXY;
    TweenProperty property = TweenProperty::Interval;
    Paint paint = Paint::Auto;
    Ease ease = Ease::Default;
    LoopType loopType = LoopType::Restart;
    ClockKind clock = ClockKind::Game;

    int loops = 1;  // negative: forever
    int tag = 0;    // 0: untagged
    float easeParameter = kDefaultEaseParameter;
    float durationSeconds = 0.0f;  // one round
    float delaySeconds = 0.0f;
    float delayLeftSeconds = 0.0f;
    float elapsedSeconds = 0.0f;  // position over all rounds, delay excluded

    float from[4] = {};
    float to[4] = {};
    Shake shake;

    NodeHandle target;
    Owner link;
    std::function<void()> onComplete;
    std::function<void()> onRewind;
    std::unique_ptr<TweenExtra> extra;

    bool HasTarget() const {
        return property != TweenProperty::Interval && property != TweenProperty::Sequence &&
               property != TweenProperty::Float;
    }
    bool IsInfinite() const { return loops < 0 && durationSeconds > 0.0f; }
    // All rounds; infinity for endless loops.
    float TotalSeconds() const {
        if (IsInfinite()) return std::numeric_limits<float>::infinity();
        return durationSeconds * static_cast<float>(loops < 1 ? 1 : loops);
    }
};

}  // namespace detail
}  // namespace engine
