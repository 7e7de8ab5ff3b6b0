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
    if (particles_.size() >= static_cast<std::size_t>(std::max(settings.maxParticles, 0))) return;
    if (particles_.capacity() == 0) particles_.reserve(64);
    const ParticleSettings& s = settings;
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
    // One pass: age, drop the dead (in order), move the living.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        Particle p = particles_[i];
        p.ageSeconds += seconds;
        if (p.ageSeconds >= p.lifeSeconds) continue;
        MoveParticle(p, settings.gravity, seconds);
        particles_[kept++] = p;
    }
    particles_.resize(kept);
}

void ParticleEmitter::Advance(float seconds) {
    if (!(seconds > 0.0f)) return;  // also rejects NaN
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
