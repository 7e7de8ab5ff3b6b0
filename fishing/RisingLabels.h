// The money and damage labels that rise over a catch or a boss hit, stepped
// together as packed data: a sweep through a shoal keeps hundreds of them in the
// air, and a tween per label was most of the tween step.
//
// A rise moves the label's local y to where it was when the rise started plus
// `rise`, easing out-back, over its seconds of the game clock, exactly as a
// LocalMoveY tween would: the start height is taken when it first moves (its
// first step, even on a stopped clock), x is left alone, and the end is reached
// exactly. A stopped clock writes nothing after that first step. A label whose
// node is destroyed ends quietly, without onRisen; a hidden label rises on.
// Main thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/scene/Node.h"

namespace fishing {

class RisingLabels {
  public:
    // Called once per rise that reaches its end, with its label, while the step
    // walks (it may start rises: they move from the next step).
    std::function<void(const engine::NodeHandle& label)> onRisen;

    // Starts a rise of `rise` canvas units (local y) over `seconds` of game time.
    // It first moves at the next Step.
    void Start(engine::Node& label, float rise, float seconds);
    // Advances every rise by the frame's game time, in the order they started.
    void Step(float gameDeltaSeconds);
    std::size_t Count() const { return rises_.size() - head_; }

  private:
    struct Rise {
        engine::NodeHandle label;
        float toY = 0.0f;
        float fromY = 0.0f;
        float seconds = 0.0f;
        float elapsed = 0.0f;
        bool started = false;  // start height taken and first value written
    };

    std::vector<Rise> rises_;  // the rising ones from head_ on, in the order they started
    std::size_t head_ = 0;
    std::vector<Rise> started_;  // started during a Step: they move from the next
    bool stepping_ = false;
};

}  // namespace fishing
