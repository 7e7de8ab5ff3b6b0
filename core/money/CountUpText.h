// Counts the number shown by a Text on the same node from an old value to a new
// one in even steps over about a second, so a reward visibly adds up. Started by
// BaseUtils::Change; runs on the game clock, so a paused game holds the count.
#pragma once

#include <string>

#include "core/money/Money.h"
#include "engine/scene/Component.h"

namespace engine {
class Node;
}

namespace core {

class CountUpText final : public engine::Component {
  public:
    // Waits 0.1 s, then shows `steps` values, one every 1/steps s: each adds
    // addValue ÷ steps (whole quotient) and the last also the remainder, so the
    // count ends exactly at oldValue + addValue. (10, 7, 3) shows 12, 14, 17.
    // steps <= 0 shows nothing. Starting again replaces a count still running. Each value
    // is shown after `prefix` ("Jackpot:" + value).
    void Start(const Money& oldValue, const Money& addValue, int steps, std::string prefix = {});
    bool IsRunning() const { return stepsLeft_ > 0; }
    // Ends a count on `node`, if one runs, where it stands: whoever writes the text next
    // must not have it overwritten by the rest of an older count.
    static void StopOn(engine::Node& node);

    bool WantsUpdate() const override { return IsRunning(); }
    void Update(const engine::FrameTime& frame) override;

  private:
    static constexpr float kStartDelaySeconds = 0.1f;

    void ShowNextStep();

    Money shown_;
    Money step_;
    Money remainder_;
    std::string prefix_;
    int stepsLeft_ = 0;
    float stepSeconds_ = 0.0f;
    float waitSeconds_ = 0.0f;   // how long until the next value shows
    float timerSeconds_ = 0.0f;  // game time since the last value (or the start)
};

}  // namespace core
