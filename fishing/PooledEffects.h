// Pooled particle effects (the splash of a catch, the splash at the barrel) that
// run on real time for a few seconds each and then go back to the pool, stepped
// together as packed data. A sweep through a shoal keeps thousands of splashes
// going at once; with a real-time component on each, the scene visited every one
// of them every frame.
//
// The emitters of a running effect (its own and its children's) are driven from
// here, so the scene's walk passes them over; one on a hidden child stands still,
// and one added to an effect while it runs moves on its own until the next start.
// An effect first moves in the frame after the one it started in, as it did when
// its own component moved it; its seconds count from the first step after it
// started (even one in the same frame) and it goes back to the pool in the step
// that uses them up, after that step's move, as it did by a delayed call. An
// effect whose node was deleted ends quietly. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class ObjectPool;
class ParticleEmitter;
}  // namespace engine

namespace fishing {

using ObjectPool = engine::ObjectPool;

class PooledEffects {
  public:
    // Gives the effects back to `pool` (the program's one, unless a test brings its own).
    explicit PooledEffects(ObjectPool* pool = nullptr) : pool_(pool) {}

    // Plays the effect's emitters and runs it for `seconds` of real time; `frameIndex`
    // is the frame it starts in. The effect is the runner's to give back: nothing
    // else may hide it meanwhile.
    void Start(engine::Node& effect, float seconds, std::uint64_t frameIndex);
    // Moves every effect by the frame's real time and gives back those whose time
    // is up, in the order they started.
    void Step(float realDeltaSeconds, std::uint64_t frameIndex);
    std::size_t Count() const { return runs_.size() - head_; }

  private:
    struct Run {
        engine::Node* node = nullptr;  // trusted while no node was deleted
        engine::NodeHandle effect;
        // The effect's emitters in tree order: the first inline, the rest (rare) after.
        engine::ParticleEmitter* emitter = nullptr;
        std::vector<engine::ParticleEmitter*> more;
        bool allOnNode = true;  // no emitter on a child, so none can be hidden alone
        std::uint64_t startFrame = 0;
        float elapsed = 0.0f;
        float seconds = 0.0f;
    };

    // Takes over the emitters the effect has now.
    static void Gather(Run& run);
    static void Move(const Run& run, float seconds);
    // Drops runs whose node is gone and gathers the emitters again, after a node
    // was deleted or an emitter was removed anywhere.
    void Recheck();
    // Forgets the runs before head_.
    void DropFront();

    ObjectPool* pool_;
    std::vector<Run> runs_;  // the running ones from head_ on, in the order they started
    std::size_t head_ = 0;
    std::uint64_t deletions_ = 0;
    std::uint64_t emitterRemovals_ = 0;
};

}  // namespace fishing
