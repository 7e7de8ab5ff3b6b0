// A small particle effect: splash bursts, the touch trail, rising bubbles. It
// emits particles in world (canvas) space from its node's position, moves them
// and ages them; the renderer draws Particles() later and never changes them.
//
// Emission runs in cycles of settings.durationSeconds: a burst at the start of
// each cycle, then a steady rate per second and per canvas unit the emitter moves
// (the trail). Play starts a cycle, Stop ends emission and lets the live particles
// finish. A pooled effect shown again does not replay by itself: call Play after
// taking it from the pool. By default the effect follows the game clock; set
// `clock` to Real, or let EffectNoTimeScale drive it, to keep it running while the
// game is paused or slowed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/scene/Clone.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"

namespace engine {

// Inclusive range a start value is drawn from.
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;
};

struct ParticleSettings {
    // --- emission
    float durationSeconds = 1.0f;  // one cycle
    bool looping = false;          // start a new cycle (and burst) at each end
    int burstCount = 0;            // at the start of every cycle
    float ratePerSecond = 0.0f;    // steady emission while a cycle runs
    float ratePerDistance = 0.0f;  // per canvas unit the emitter moves (trails)
    int maxParticles = 300;        // emission pauses at this many live particles
    float emitRadius = 0.0f;       // start positions spread over a disc, canvas units

    // --- start values, drawn uniformly from their ranges
    FloatRange lifetimeSeconds{1.0f, 1.0f};
    FloatRange speed{0.0f, 0.0f};          // canvas units per second
    float directionDegrees = 90.0f;        // centre of the launch directions (90 = up)
    float spreadDegrees = 360.0f;          // width of the launch cone
    FloatRange startSize{20.0f, 20.0f};    // canvas units
    FloatRange startRotation{0.0f, 0.0f};  // degrees

    // --- over life (linear from birth to death)
    float endSizeFactor = 1.0f;  // size at death = start size x this
    Color startColor = Color::White();
    Color endColor = Color::White();
    Vec2 gravity;  // canvas units per second squared

    std::string sprite;  // resource the renderer draws each particle with
};

struct Particle {
    Vec2 position;  // canvas units, world space
    Vec2 velocity;  // canvas units per second
    float ageSeconds = 0.0f;
    float lifeSeconds = 1.0f;
    float startSize = 0.0f;
    float rotation = 0.0f;  // degrees
};

class ParticleEmitter final : public Cloneable<ParticleEmitter> {
  public:
    ParticleSettings settings;
    ClockKind clock = ClockKind::Game;

    ParticleEmitter();
    ParticleEmitter(const ParticleEmitter& other);

    // Starts a new cycle from its beginning; the burst comes with the next Advance.
    void Play();
    // Ends emission; live particles run out their lives (or vanish with clear).
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    // Emits `count` particles now at the node's position (capped by maxParticles).
    void Emit(int count);

    // Steps emission and every particle by `seconds` (of whatever clock the caller
    // follows). Negative or zero steps change nothing.
    void Advance(float seconds);

    bool IsEmitting() const { return emitting_; }
    // Emitting, or particles still alive.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    // Seconds into the current cycle.
    float CycleSeconds() const { return cycleSeconds_; }

    const std::vector<Particle>& Particles() const { return particles_; }
    // Asks the cache for the emitter's own fields that Advance reads (not yet its
    // particles): for walks over thousands of emitters, a few emitters ahead.
    void PrefetchState() const {
        __builtin_prefetch(&settings.durationSeconds);
        __builtin_prefetch(&settings.gravity);
        __builtin_prefetch(&particles_);
        __builtin_prefetch(&lastPosition_);
    }
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

    // Restarts the start-value draws from this seed (effects are repeatable).
    void SetSeed(std::uint64_t seed) { random_.Seed(seed); }

    // While driven from outside (EffectNoTimeScale, the pooled splashes) the emitter's
    // own update does nothing, so it is not advanced twice, and the scene's walk
    // passes it over.
    void SetDrivenExternally(bool driven) {
        drivenExternally_ = driven;
        SetStandingAside(driven);
    }
    bool IsDrivenExternally() const { return drivenExternally_; }

    // Not while driven from outside: the scene need not call it for nothing.
    bool WantsUpdate() const override { return !drivenExternally_; }
    void Update(const FrameTime& frame) override;
    void OnAttach() override { ++attachChanges_; }
    void OnDetach() override {
        ++attachChanges_;
        ++detachChanges_;
    }

    // Bumped whenever any emitter is added to or removed from a node: a driver that
    // keeps the emitters of a childless node may reuse them while this holds.
    static std::uint64_t AttachChanges() { return attachChanges_; }
    // Bumped whenever any emitter is removed from a node (or deleted with it): kept
    // emitter pointers stay good while this holds.
    static std::uint64_t DetachChanges() { return detachChanges_; }

  private:
    void EmitAt(Vec2 origin, float ageSeconds);
    void Simulate(float seconds);
    // The rate and distance emission of one step, from `from` to `origin` (world).
    void EmitSteady(Vec2 from, Vec2 origin, float seconds);
    // Moves the cycle on by the step: ends it, or starts the next with a burst.
    void AdvanceCycle(float seconds);

    std::vector<Particle> particles_;
    Random random_;
    float cycleSeconds_ = 0.0f;
    float rateCarry_ = 0.0f;  // fractions of a particle left from earlier steps
    bool emitting_ = false;
    bool burstPending_ = false;
    bool drivenExternally_ = false;
    bool hasLastPosition_ = false;
    Vec2 lastPosition_;
    static inline std::uint64_t attachChanges_ = 0;
    static inline std::uint64_t detachChanges_ = 0;
};

// Every emitter in the subtree under `root` (itself included), in tree order.
void ForEachEmitter(Node& root, const std::function<void(ParticleEmitter&)>& fn);
// The same as a template, for the per-frame walks of many pooled effects.
template <class Fn>
void VisitEmitters(Node& root, Fn&& fn) {
    // ParticleEmitter is final: the exact type is the only one to look for.
    for (const auto& component : root.Components()) {
        if (component->IsExactly<ParticleEmitter>()) fn(static_cast<ParticleEmitter&>(*component));
    }
    for (const auto& child : root.Children()) VisitEmitters(*child, fn);
}
// Play or Stop every emitter of the subtree (the trail starts all its effects).
void PlayEmitters(Node& root);
void StopEmitters(Node& root, bool clear = false);

}  // namespace engine
