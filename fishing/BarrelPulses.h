// The pulse of the barrel when a catch lands in it, stepped as packed data: a
// sweep lands a dozen fish a frame, and a two-step tween sequence per landing
// kept about two hundred timelines alive on one node.
//
// A pulse writes the node's local scale exactly as a sequence of two linear
// Scale tweens would (up to `peak`, then back to 1, each over `legSeconds` of
// the game clock): each leg takes its start scale when the timeline first
// reaches it, legs and pulses write in the order they started, so a newer pulse
// has the last word, and a stopped clock writes nothing after a pulse's first
// step. A pulse whose node is gone runs out quietly. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace fishing {

class BarrelPulses {
  public:
    // Starts a pulse of `node`. It first moves at the next Step of frame
    // `firstFrame` or later (a pulse started inside the tween step waits for the
    // next frame's, as a tween made then would).
    void Start(engine::Node& node, float peak, float legSeconds, std::uint64_t firstFrame = 0);
    // Advances every pulse due by the frame's game time, in the order they started.
    void Step(float gameDeltaSeconds, std::uint64_t frameIndex);
    std::size_t Count() const { return pulses_.size(); }

  private:
    struct Pulse {
        engine::NodeHandle node;
        float peak = 1.0f;
        float legSeconds = 0.0f;
        float elapsed = 0.0f;
        std::uint64_t firstFrame = 0;
        engine::Vec2 upFrom;    // scale when the rise began
        engine::Vec2 downFrom;  // scale when the fall began
        bool fresh = true;      // not stepped yet
        bool upStarted = false;
        bool downStarted = false;
    };

    // Writes the leg's scale for `seconds` into it; captures its start first.
    static void WriteLeg(engine::Node& node, engine::Vec2& from, bool& started, float to,
                         float seconds, float legSeconds);

    std::vector<Pulse> pulses_;
};

}  // namespace fishing
