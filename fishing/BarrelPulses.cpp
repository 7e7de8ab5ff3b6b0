#include "fishing/BarrelPulses.h"

#include <algorithm>
#include <utility>

#include "engine/scene/NodeGoneCache.h"
#include "engine/tween/Ease.h"

namespace fishing {

void BarrelPulses::Start(engine::Node& node, float peak, float legSeconds,
                         std::uint64_t firstFrame) {
    Pulse pulse;
    pulse.node = node.Handle();
    pulse.peak = peak;
    pulse.legSeconds = std::max(legSeconds, 0.0f);
    pulse.firstFrame = firstFrame;
    pulses_.push_back(std::move(pulse));
}

void BarrelPulses::WriteLeg(engine::Node& node, engine::Vec2& from, bool& started, float to,
                            float seconds, float legSeconds) {
    if (!started) {
        from = node.LocalScale();
        started = true;
    }
    // An instant leg is at its end once reached, as a zero-length tween is.
    const float progress = legSeconds > 0.0f ? std::clamp(seconds / legSeconds, 0.0f, 1.0f) : 1.0f;
    const float eased = engine::EaseValue(engine::Ease::Linear, progress);
    node.SetLocalScale({from.x + (to - from.x) * eased, from.y + (to - from.y) * eased});
}

void BarrelPulses::Step(float gameDeltaSeconds, std::uint64_t frameIndex) {
    engine::NodeGoneCache gone;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < pulses_.size(); ++i) {
        Pulse& pulse = pulses_[i];
        const float leg = pulse.legSeconds;
        // The timeline: the rise from 0, the fall from the end of the rise. The sums
        // are the ones a sequence makes of its parts, so the ends fall on the same
        // frames.
        const float downStart = std::max(0.0f, 0.0f + leg);
        const float total = std::max(downStart, downStart + leg);
        const float old = pulse.elapsed;
        const float now = std::min(old + gameDeltaSeconds, total);
        const bool fromStart = pulse.fresh;
        // Not due yet, or a stopped clock: nothing changes.
        if (frameIndex < pulse.firstFrame ||
            (now == old && !fromStart)) {  // a stopped clock changes nothing
            if (kept != i) pulses_[kept] = std::move(pulse);
            ++kept;
            continue;
        }
        pulse.elapsed = now;
        pulse.fresh = false;
        engine::Node* node = pulse.node.Get();
        if (!gone.IsGone(node)) {
            // A leg long passed is not written again; one just ended is, at its end.
            if (!(0.0f + leg < old && pulse.upStarted)) {
                WriteLeg(*node, pulse.upFrom, pulse.upStarted, pulse.peak,
                         std::clamp(now, 0.0f, leg), leg);
            }
            if (!(downStart > now) && !(downStart + leg < old && pulse.downStarted)) {
                WriteLeg(*node, pulse.downFrom, pulse.downStarted, 1.0f,
                         std::clamp(now - downStart, 0.0f, leg), leg);
            }
        }
        if (now >= total) continue;
        if (kept != i) pulses_[kept] = std::move(pulse);
        ++kept;
    }
    pulses_.resize(kept);
}

}  // namespace fishing
