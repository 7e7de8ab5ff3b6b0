#include "fishing/PooledEffects.h"

#include <utility>

#include "engine/anim/ParticleEmitter.h"
#include "fishing/ObjectPool.h"

namespace fishing {
namespace {

// Each step misses the cache on an emitter and then on its particles; fetching the
// emitters two strides ahead and their particles one stride ahead overlaps them.
constexpr std::size_t kFetchAhead = 4;

}  // namespace

void PooledEffects::Start(engine::Node& effect, float seconds, std::uint64_t frameIndex) {
    if (Count() == 0) {
        // Nothing to trust from before: start the watch now.
        deletions_ = engine::Node::Deletions();
        emitterRemovals_ = engine::ParticleEmitter::DetachChanges();
    }
    Run run;
    run.node = &effect;
    run.effect = effect.Handle();
    run.startFrame = frameIndex;
    run.seconds = seconds;
    Gather(run);
    if (run.emitter) run.emitter->Play();
    for (engine::ParticleEmitter* emitter : run.more) emitter->Play();
    runs_.push_back(std::move(run));
}

void PooledEffects::Gather(Run& run) {
    run.emitter = nullptr;
    run.more.clear();
    run.allOnNode = true;
    engine::VisitEmitters(*run.node, [&run](engine::ParticleEmitter& emitter) {
        emitter.SetDrivenExternally(true);
        if (&emitter.GetNode() != run.node) run.allOnNode = false;
        if (!run.emitter) {
            run.emitter = &emitter;
        } else {
            run.more.push_back(&emitter);
        }
    });
}

void PooledEffects::Move(const Run& run, float seconds) {
    if (!run.emitter) return;
    if (run.allOnNode) {
        // The effect itself is shown while it runs.
        run.emitter->Advance(seconds);
        for (engine::ParticleEmitter* emitter : run.more) emitter->Advance(seconds);
        return;
    }
    const auto advance = [&run, seconds](engine::ParticleEmitter* emitter) {
        const engine::Node& node = emitter->GetNode();
        if (&node == run.node || node.IsActiveInHierarchy()) emitter->Advance(seconds);
    };
    advance(run.emitter);
    for (engine::ParticleEmitter* emitter : run.more) advance(emitter);
}

void PooledEffects::Recheck() {
    const bool deleted = engine::Node::Deletions() != deletions_;
    const bool emittersChanged = engine::ParticleEmitter::DetachChanges() != emitterRemovals_;
    if (!deleted && !emittersChanged) return;
    DropFront();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        Run& run = runs_[i];
        if (deleted && run.effect.Get() != run.node) continue;  // gone with its scene or pool
        if (emittersChanged) Gather(run);
        if (kept != i) runs_[kept] = std::move(run);
        ++kept;
    }
    runs_.resize(kept);
    deletions_ = engine::Node::Deletions();
    emitterRemovals_ = engine::ParticleEmitter::DetachChanges();
}

void PooledEffects::Step(float realDeltaSeconds, std::uint64_t frameIndex) {
    if (Count() == 0) return;
    Recheck();
    ObjectPool& pool = pool_ ? *pool_ : ObjectPool::Instance();
    // Runs of the same length end in the order they started: those at the front
    // are dropped by moving head_, without moving all the others down.
    std::size_t kept = head_;
    bool front = true;
    const std::size_t count = runs_.size();
    for (std::size_t i = head_; i < count; ++i) {
        if (i + 2 * kFetchAhead < count) {
            if (const engine::ParticleEmitter* ahead = runs_[i + 2 * kFetchAhead].emitter) {
                ahead->PrefetchState();
            }
        }
        if (i + kFetchAhead < count) {
            if (const engine::ParticleEmitter* ahead = runs_[i + kFetchAhead].emitter) {
                __builtin_prefetch(ahead->Particles().data());
            }
        }
        Run& run = runs_[i];
        // One started earlier in this frame (by a component in the scene's walk)
        // first moves in the next, but its time runs from now, as a delayed call
        // made then would count it.
        if (run.startFrame != frameIndex) Move(run, realDeltaSeconds);
        run.elapsed += realDeltaSeconds;
        if (!(run.elapsed < run.seconds)) {
            pool.Unspawn(*run.node);
            run = Run{};
            if (front) kept = head_ = i + 1;
            continue;
        }
        front = false;
        if (kept != i) runs_[kept] = std::move(run);
        ++kept;
    }
    runs_.resize(kept);
    if (head_ >= 64 && head_ * 2 >= runs_.size()) DropFront();
}

void PooledEffects::DropFront() {
    runs_.erase(runs_.begin(), runs_.begin() + static_cast<std::ptrdiff_t>(head_));
    head_ = 0;
}

}  // namespace fishing
