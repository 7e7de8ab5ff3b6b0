// The flights of caught fish into the boat's barrel, stepped together as packed
// data: a sweep through a shoal puts a thousand fish in the air at once, and a
// tween timeline per fish cost more than all the rest of the catch.
//
// A flight moves the fish in a straight line (world position) to the barrel over
// its time, growing it to `grow` times in the first half and shrinking it to a
// tenth in the second, on the real clock, exactly as a timeline of Scale, Scale
// and Move tweens would: each part takes its start value when it first moves,
// and the parts write their values in the same order. When the fish is gone
// before the end, the flight still lands (the landing is the barrel's). Main
// thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace engine {
class NodeGoneCache;
}

namespace fishing {

class FishFlights {
  public:
    // Called once per flight at its end, with the fish (empty when it is gone).
    std::function<void(const engine::NodeHandle& fish)> onLanded;

    // Starts a flight of `seconds` (real time) to `target` (world position). It
    // first moves at the next Step.
    void Start(engine::Node& fish, engine::Vec2 target, float grow, float seconds);
    // Advances every flight by the frame's real time, in the order they started,
    // and lands those that reached their end.
    void Step(float realDeltaSeconds);
    std::size_t Count() const { return flights_.size(); }

  private:
    struct Flight {
        engine::NodeHandle fish;
        engine::Vec2 target;
        float grow = 1.0f;
        float seconds = 0.0f;  // the whole flight
        float half = 0.0f;     // each of the two scalings
        float elapsed = 0.0f;
        bool moving = false;     // start position and first scale taken
        bool shrinking = false;  // scale at the half-way point taken
        engine::Vec2 fromPosition;
        engine::Vec2 fromScale;
        engine::Vec2 halfScale;
    };

    // The inverse world matrix of the last parent asked for, for one Step's walk.
    class ParentInverse {
      public:
        const engine::Affine& Of(const engine::Node& parent) {
            // A node's version moves with every change to its world matrix, its
            // ancestors' included; the walk deletes nothing, so the address stays
            // its own.
            if (&parent != parent_ || parent.TransformVersion() != version_) {
                inverse_ = parent.WorldMatrix().Inverse();
                parent_ = &parent;
                version_ = parent.TransformVersion();
            }
            return inverse_;
        }

      private:
        const engine::Node* parent_ = nullptr;
        std::uint64_t version_ = 0;
        engine::Affine inverse_{};
    };

    // Writes the flight's values for `old` -> `now`; nothing when the fish is gone.
    static void Render(Flight& flight, float old, float now, engine::NodeGoneCache& gone,
                       ParentInverse& inverse);

    std::vector<Flight> flights_;
    std::vector<Flight> started_;  // started during a Step: they move from the next
    bool stepping_ = false;
};

}  // namespace fishing
