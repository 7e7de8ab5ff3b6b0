#include "core/money/CountUpText.h"

#include <utility>

#include "engine/scene/Node.h"
#include "engine/scene/Text.h"

namespace core {

void CountUpText::Start(const Money& oldValue, const Money& addValue, int steps,
                        std::string prefix) {
    stepsLeft_ = 0;
    if (steps <= 0) return;
    prefix_ = std::move(prefix);
    shown_ = oldValue;
    step_ = addValue / steps;
    remainder_ = addValue % steps;
    stepsLeft_ = steps;
    stepSeconds_ = 1.0f / static_cast<float>(steps);
    waitSeconds_ = kStartDelaySeconds;
    timerSeconds_ = 0.0f;
}

void CountUpText::Update(const engine::FrameTime& frame) {
    if (!IsRunning()) return;
    timerSeconds_ += frame.gameDeltaSeconds;
    // One value per frame at most, and the timer restarts from 0 when it fires: the
    // count slows down with the frame rate instead of skipping values.
    if (timerSeconds_ < waitSeconds_) return;
    timerSeconds_ = 0.0f;
    waitSeconds_ = stepSeconds_;
    ShowNextStep();
}

void CountUpText::ShowNextStep() {
    shown_ += step_;
    if (--stepsLeft_ == 0) shown_ += remainder_;
    auto* text = GetNode().GetComponent<engine::Text>();
    if (!text) {
        stepsLeft_ = 0;  // the text went away; nothing left to count on
        return;
    }
    text->SetText(prefix_ + shown_.ToString());
}

void CountUpText::StopOn(engine::Node& node) {
    if (auto* counter = node.GetComponent<CountUpText>()) counter->stepsLeft_ = 0;
}

}  // namespace core
