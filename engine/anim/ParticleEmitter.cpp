#include "engine/anim/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {
namespace {

// Each emitter draws its own numbers; seeds follow the order emitters are made,
// so a scripted run looks the same every time without all effects looking alike.
std::uint64_t NextEmitterSeed() {
    static std::uint64_t count = 0;
    return 0xE417u + ++count;
}

void MoveParticle(Particle& p, Vec2 gravity, float seconds) {
    p.position += p.velocity * seconds + gravity * (0.5f * seconds * seconds);
    p.velocity += gravity * seconds;
}

}  // namespace

void ForEachEmitter(Node& root, const std::function<void(ParticleEmitter&)>& fn) {
    VisitEmitters(root, fn);
}

ParticleEmitter::ParticleEmitter() {
    random_.Seed(NextEmitterSeed());
}

ParticleEmitter::ParticleEmitter(const ParticleEmitter& other)
    : Cloneable(other), settings(other.settings), clock(other.clock) {
    random_.Seed(NextEmitterSeed());
}

void ParticleEmitter::Play() {
    emitting_ = true;
    burstPending_ = true;
    cycleSeconds_ = 0.0f;
    rateCarry_ = 0.0f;
    hasLastPosition_ = false;  // no streak from wherever the emitter was before
}

void ParticleEmitter::Stop(bool clear) {
    emitting_ = false;
    burstPending_ = false;
    if (clear) particles_.clear();
}

void ParticleEmitter::Emit(int count) {
    const Vec2 origin = GetNode().Position();
    for (int i = 0; i < count; ++i) EmitAt(origin, 0.0f);
}

void ParticleEmitter::EmitAt(Vec2 origin, float ageSeconds) {
    const ParticleSettings& s = settings;
    if (particles_.size() >= static_cast<std::size_t>(std::max(s.maxParticles, 0))) return;
    // Room for one burst (or a few trail drops) to start with: thousands of pooled
    // splashes each holding room for 64 would scatter their few drops over
    // megabytes and every step would miss the cache.
    if (particles_.capacity() == 0) {
        const int room = std::min(std::max(s.burstCount, 8), std::max(s.maxParticles, 1));
        particles_.reserve(static_cast<std::size_t>(room));
    }
    Particle p;
    p.lifeSeconds = random_.RangeFloat(s.lifetimeSeconds.min, s.lifetimeSeconds.max);
    const float half = s.spreadDegrees * 0.5f;
    const float angle = (s.directionDegrees + random_.RangeFloat(-half, half)) * kDegToRad;
    const float speed = random_.RangeFloat(s.speed.min, s.speed.max);
    p.velocity = Vec2{std::cos(angle), std::sin(angle)} * speed;
    p.position = origin;
    if (s.emitRadius > 0.0f) {
        const float r = s.emitRadius * std::sqrt(random_.Value01());
        const float theta = random_.RangeFloat(0.0f, 2.0f * kPi);
        p.position += Vec2{std::cos(theta), std::sin(theta)} * r;
    }
    p.startSize = random_.RangeFloat(s.startSize.min, s.startSize.max);
    p.rotation = random_.RangeFloat(s.startRotation.min, s.startRotation.max);
    if (p.lifeSeconds <= 0.0f || ageSeconds >= p.lifeSeconds) return;  // born dead
    if (ageSeconds > 0.0f) {
        p.ageSeconds = ageSeconds;
        MoveParticle(p, s.gravity, ageSeconds);
    }
    particles_.push_back(p);
}

void ParticleEmitter::Simulate(float seconds) {
    // Age, drop the dead (keeping the order of the rest), move the living. The
    // gravity terms are the same for every particle of a step; computed once they
    // round exactly as MoveParticle's do.
    const Vec2 fall = settings.gravity * (0.5f * seconds * seconds);
    const Vec2 kick = settings.gravity * seconds;
    Particle* const data = particles_.data();
    const std::size_t count = particles_.size();
    // Most steps kill nobody: move in place until the first death...
    std::size_t i = 0;
    for (; i < count; ++i) {
        Particle& p = data[i];
        const float age = p.ageSeconds + seconds;
        if (age >= p.lifeSeconds) break;
        p.ageSeconds = age;
        p.position += p.velocity * seconds + fall;
        p.velocity += kick;
    }
    if (i == count) return;
    // ...then close the gaps behind it.
    std::size_t kept = i;
    for (++i; i < count; ++i) {
        Particle p = data[i];
        p.ageSeconds += seconds;
        if (p.ageSeconds >= p.lifeSeconds) continue;
        p.position += p.velocity * seconds + fall;
        p.velocity += kick;
        data[kept++] = p;
    }
    particles_.resize(kept);
}

void ParticleEmitter::Advance(float seconds) {
    if (!(seconds > 0.0f)) return;  // also rejects NaN
    // Spent: nothing moves until Play, which forgets the last position anyway.
    if (!emitting_ && particles_.empty()) return;
    // A burst-only effect (a splash) emits nothing between bursts: its rates add
    // nothing to the carry, and where the emitter stands matters only for a burst.
    // Thousands of splashes then step without reading their nodes.
    const bool steady =
        emitting_ && (settings.ratePerSecond > 0.0f || settings.ratePerDistance > 0.0f);
    if (!steady && !burstPending_) {
        hasLastPosition_ = false;  // nothing followed the emitter this step
        Simulate(seconds);
        if (emitting_) AdvanceCycle(seconds);
        return;
    }
    const Vec2 origin = GetNode().Position();
    const Vec2 from = hasLastPosition_ ? lastPosition_ : origin;
    lastPosition_ = origin;
    hasLastPosition_ = true;

    if (burstPending_) {
        burstPending_ = false;
        for (int i = 0; i < settings.burstCount; ++i) EmitAt(origin, 0.0f);
    }
    Simulate(seconds);
    if (!emitting_) return;
    if (steady) EmitSteady(from, origin, seconds);
    AdvanceCycle(seconds);
}

void ParticleEmitter::EmitSteady(Vec2 from, Vec2 origin, float seconds) {
    // Steady emission over the part of the step that lies inside the cycle; the
    // particles are spread along the step in time and along the emitter's path.
    const float duration = std::max(settings.durationSeconds, settings.looping ? 1e-3f : 0.0f);
    const float emitSeconds =
        settings.looping ? seconds : std::clamp(duration - cycleSeconds_, 0.0f, seconds);
    const float wanted = settings.ratePerSecond * emitSeconds +
                         settings.ratePerDistance * Vec2::Distance(from, origin);
    rateCarry_ += std::max(wanted, 0.0f);
    const int count = static_cast<int>(std::floor(rateCarry_));
    rateCarry_ -= static_cast<float>(count);
    for (int k = 0; k < count; ++k) {
        const float t = static_cast<float>(k + 1) / static_cast<float>(count);
        EmitAt(Vec2::Lerp(from, origin, t), seconds * (1.0f - t));
    }
}

void ParticleEmitter::AdvanceCycle(float seconds) {
    const float duration = std::max(settings.durationSeconds, settings.looping ? 1e-3f : 0.0f);
    cycleSeconds_ += seconds;
    if (cycleSeconds_ >= duration) {
        if (settings.looping) {
            cycleSeconds_ = std::fmod(cycleSeconds_, duration);
            burstPending_ = true;
        } else {
            cycleSeconds_ = duration;
            emitting_ = false;
        }
    }
}

float ParticleEmitter::SizeOf(const Particle& p) const {
    const float t =
        p.lifeSeconds > 0.0f ? std::clamp(p.ageSeconds / p.lifeSeconds, 0.0f, 1.0f) : 1.0f;
    return p.startSize * (1.0f + (settings.endSizeFactor - 1.0f) * t);
}

Color ParticleEmitter::ColorOf(const Particle& p) const {
    const float t =
        p.lifeSeconds > 0.0f ? std::clamp(p.ageSeconds / p.lifeSeconds, 0.0f, 1.0f) : 1.0f;
    return Color::Lerp(settings.startColor, settings.endColor, t);
}

void ParticleEmitter::Update(const FrameTime& frame) {
    if (!drivenExternally_) Advance(DeltaOf(frame, clock));
}

void PlayEmitters(Node& root) {
    ForEachEmitter(root, [](ParticleEmitter& e) { e.Play(); });
}

void StopEmitters(Node& root, bool clear) {
    ForEachEmitter(root, [clear](ParticleEmitter& e) { e.Stop(clear); });
}

}  // namespace engine
