#include "fishing/RisingLabels.h"

#include <algorithm>
#include <utility>

#include "engine/scene/NodeGoneCache.h"
#include "engine/tween/Ease.h"

namespace fishing {
namespace {

constexpr std::size_t kFetchAhead = 6;

}  // namespace

void RisingLabels::Start(engine::Node& label, float rise, float seconds) {
    Rise entry;
    entry.label = label.Handle();
    entry.toY = label.LocalPosition().y + rise;
    // NaN and negative times rise at once.
    entry.seconds = seconds > 0.0f ? seconds : 0.0f;
    (stepping_ ? started_ : rises_).push_back(std::move(entry));
}

void RisingLabels::Step(float gameDeltaSeconds) {
    stepping_ = true;
    engine::NodeGoneCache gone;
    // Rises of the same length end in the order they started: those at the front
    // are dropped by moving head_, without moving all the others down.
    std::size_t kept = head_;
    bool front = true;
    const auto drop = [&](Rise& rise, std::size_t i) {
        rise.label = {};
        if (front) kept = head_ = i + 1;
    };
    for (std::size_t i = head_; i < rises_.size(); ++i) {
        // The walk is bound by fetching each label's handle record and then its
        // node, one after the other; fetching both a few labels ahead lets them
        // overlap with the work on the labels before.
        if (i + kFetchAhead < rises_.size()) {
            if (const engine::Node* ahead = rises_[i + kFetchAhead].label.Get()) {
                __builtin_prefetch(ahead);
                __builtin_prefetch(reinterpret_cast<const char*>(ahead) + 64);
            }
        }
        Rise& rise = rises_[i];
        engine::Node* node = rise.label.Get();
        if (gone.IsGone(node)) {  // destroyed: ends quietly
            drop(rise, i);
            continue;
        }
        const bool first = !rise.started;
        if (first) {
            rise.fromY = node->LocalPosition().y;
            rise.started = true;
        }
        const float old = rise.elapsed;
        const float now = std::min(old + gameDeltaSeconds, rise.seconds);
        if (now != old || first) {
            rise.elapsed = now;
            // The end is exact, so a finished rise sits on its height; an instant
            // one is at its end at once.
            const float t = rise.seconds > 0.0f && now < rise.seconds
                                ? std::clamp(now / rise.seconds, 0.0f, 1.0f)
                                : 1.0f;
            const float eased = engine::EaseValue(engine::Ease::OutBack, t);
            node->SetLocalPosition(
                {node->LocalPosition().x, rise.fromY + (rise.toY - rise.fromY) * eased});
            if (now >= rise.seconds) {
                const engine::NodeHandle label = std::move(rise.label);
                drop(rise, i);
                if (onRisen) onRisen(label);
                continue;
            }
        }
        front = false;
        if (kept != i) rises_[kept] = std::move(rise);
        ++kept;
    }
    rises_.resize(kept);
    if (head_ >= 64 && head_ * 2 >= rises_.size()) {
        rises_.erase(rises_.begin(), rises_.begin() + static_cast<std::ptrdiff_t>(head_));
        head_ = 0;
    }
    stepping_ = false;
    for (Rise& rise : started_) rises_.push_back(std::move(rise));
    started_.clear();
}

}  // namespace fishing
