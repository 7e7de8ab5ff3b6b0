/*
 * Moves a scroll view from where it stands to a target, one step per frame. Start records both
 * ends and resets the timer, Update turns elapsed game time into progress, and Apply writes the
 * position and ends the run at full progress.
 */
#include "core/base/ScrollGlide.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/ScrollView.h"

namespace core {

void ScrollGlide::Start(engine::Vec2 target, float durationSeconds) {
    auto* view = GetNode().GetComponent<engine::ScrollView>();
    if (!view) return;
    // Reading the live position lets a glide started during another continue from there without a
    // jump.
    from_ = view->NormalizedPosition();
    to_ = target;
    durationSeconds_ = durationSeconds;
    elapsedSeconds_ = 0.0f;
    running_ = true;
    // Finishing here also clears running_, so Update never divides by a zero duration.
    if (durationSeconds <= 0.0f) Apply(1.0f);
}

void ScrollGlide::Update(const engine::FrameTime& frame) {
    if (!running_) return;
    elapsedSeconds_ += frame.gameDeltaSeconds;
    Apply(std::min(1.0f, elapsedSeconds_ / durationSeconds_));
}

void ScrollGlide::Apply(float progress) {
    auto* view = GetNode().GetComponent<engine::ScrollView>();
    if (!view) {
        running_ = false;
        return;
    }
    // Fast at first, slow at the end: half the time covers 0.5 * 1.5 = 0.75 of the way.
    const float eased = progress * (2.0f - progress);  // quadratic ease-out
    view->SetNormalizedPosition(engine::Vec2::Lerp(from_, to_, eased));
    if (progress >= 1.0f) running_ = false;
}

}  // namespace core
