// The emitter's step is tuned for thousands of short splashes a frame. This test
// keeps a plain, straightforward copy of the stepping rules (draw order, ageing,
// in-order removal of the dead, trail spacing, cycle ends) and checks that the
// emitter writes the very same particles, bit for bit, on every frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/anim/ParticleEmitter.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// The stepping rules written out the simple way: one pass per step, nothing skipped.
class PlainEmitter {
  public:
    // The seed must equal the one given to the emitter under test: one extra or missing draw on
    // either side shifts every later particle.
    PlainEmitter(const ParticleSettings& settings, std::uint64_t seed) : s_(settings) {
        random_.Seed(seed);
    }

    // Particles still flying are kept, so a replay overlaps the earlier burst. Forgetting the last
    // position keeps a trail from stretching between the old place and the new one. The random
    // sequence runs on without reseeding.
    void Play() {
        emitting_ = true;
        burstPending_ = true;
        cycleSeconds_ = 0.0f;
        rateCarry_ = 0.0f;
        hasLastPosition_ = false;
    }
    // Ends emission and drops a burst not yet fired; living particles go on ageing in Advance.
    void Stop() {
        emitting_ = false;
        burstPending_ = false;
    }

    // The order of the stages is part of the rules: the burst comes first, then ageing and
    // removal, then the steady emission. Burst particles therefore age by the whole step at once,
    // while steady ones are added after the ageing loop and get their share of the step from
    // EmitAt.
    void Advance(Vec2 origin, float seconds) {
        // Written as a negated test so that NaN is turned away along with zero and negative steps.
        // Nothing has changed by then, so a waiting burst still waits.
        if (!(seconds > 0.0f)) return;
        // On the first step after Play there is no earlier position, so from equals origin and the
        // distance counts as zero.
        const Vec2 from = hasLastPosition_ ? lastPosition_ : origin;
        lastPosition_ = origin;
        hasLastPosition_ = true;
        if (burstPending_) {
            burstPending_ = false;
            for (int i = 0; i < s_.burstCount; ++i) EmitAt(origin, 0.0f);
        }
        std::vector<Particle> living;
        // Survivors keep their order, which matters because the comparison goes index by index. A
        // particle that reaches its life is dropped without being moved.
        for (Particle p : particles_) {
            p.ageSeconds += seconds;
            if (p.ageSeconds >= p.lifeSeconds) continue;
            Move(p, seconds);
            living.push_back(p);
        }
        particles_ = living;
        if (!emitting_) return;
        // The 1 ms floor keeps the divisor of fmod below above zero for a looping cycle.
        const float duration = std::max(s_.durationSeconds, s_.looping ? 1e-3f : 0.0f);
        // A one-shot emits only for what is left of its cycle. At 0.25 s of a 0.3 s cycle, a step
        // of 0.25 s emits for 0.05 s, about 5 particles at 100 a second.
        const float emitSeconds =
            s_.looping ? seconds : std::clamp(duration - cycleSeconds_, 0.0f, seconds);
        const float wanted =
            s_.ratePerSecond * emitSeconds + s_.ratePerDistance * Vec2::Distance(from, origin);
        // The fraction is carried over to the next step. At 45 a second and 60 steps a second each
        // step adds 0.75, so the counts run 0, 1, 1, 1 and repeat.
        rateCarry_ += std::max(wanted, 0.0f);
        const int count = static_cast<int>(std::floor(rateCarry_));
        rateCarry_ -= static_cast<float>(count);
        // Spreads the new particles over the path and the time of the step. With a count of 4, t
        // is 0.25, 0.5, 0.75 and 1: the first is three quarters of a step old, the last is new and
        // sits at origin.
        for (int k = 0; k < count; ++k) {
            const float t = static_cast<float>(k + 1) / static_cast<float>(count);
            EmitAt(Vec2::Lerp(from, origin, t), seconds * (1.0f - t));
        }
        cycleSeconds_ += seconds;
        if (cycleSeconds_ >= duration) {
            if (s_.looping) {
                // The remainder is kept so cycles do not drift. However many cycles a long step
                // spans, it leaves one burst pending, fired at the start of the next step.
                cycleSeconds_ = std::fmod(cycleSeconds_, duration);
                burstPending_ = true;
            } else {
                cycleSeconds_ = duration;
                emitting_ = false;
            }
        }
    }

    const std::vector<Particle>& Particles() const { return particles_; }
    bool IsEmitting() const { return emitting_; }

  private:
    void Move(Particle& p, float seconds) const {
        // Uses the velocity from before this step plus half of g t squared, so the velocity must
        // be updated after the position.
        p.position += p.velocity * seconds + s_.gravity * (0.5f * seconds * seconds);
        p.velocity += s_.gravity * seconds;
    }
    // The order of the draws is fixed: life, direction, speed, place on the disc, size, rotation.
    // Moving one changes every particle after it.
    void EmitAt(Vec2 origin, float ageSeconds) {
        // A full emitter returns before drawing anything, so particles refused by the cap do not
        // advance the random sequence. A negative cap counts as zero.
        if (particles_.size() >= static_cast<std::size_t>(std::max(s_.maxParticles, 0))) return;
        Particle p;
        p.lifeSeconds = random_.RangeFloat(s_.lifetimeSeconds.min, s_.lifetimeSeconds.max);
        const float half = s_.spreadDegrees * 0.5f;
        const float angle = (s_.directionDegrees + random_.RangeFloat(-half, half)) * kDegToRad;
        const float speed = random_.RangeFloat(s_.speed.min, s_.speed.max);
        p.velocity = Vec2{std::cos(angle), std::sin(angle)} * speed;
        p.position = origin;
        if (s_.emitRadius > 0.0f) {
            // The square root spreads points evenly over the disc's area: a draw of 0.25 lands at
            // half the radius, which encloses a quarter of the area. With no radius, neither of
            // these two draws is made.
            const float r = s_.emitRadius * std::sqrt(random_.Value01());
            const float theta = random_.RangeFloat(0.0f, 2.0f * kPi);
            p.position += Vec2{std::cos(theta), std::sin(theta)} * r;
        }
        p.startSize = random_.RangeFloat(s_.startSize.min, s_.startSize.max);
        p.rotation = random_.RangeFloat(s_.startRotation.min, s_.startRotation.max);
        // Comes after the draws on purpose: a particle that would be born dead still uses up its
        // random numbers.
        if (p.lifeSeconds <= 0.0f || ageSeconds >= p.lifeSeconds) return;
        if (ageSeconds > 0.0f) {
            p.ageSeconds = ageSeconds;
            Move(p, ageSeconds);
        }
        particles_.push_back(p);
    }

    ParticleSettings s_;
    Random random_;
    std::vector<Particle> particles_;
    float cycleSeconds_ = 0.0f;
    float rateCarry_ = 0.0f;
    bool emitting_ = false;
    bool burstPending_ = false;
    bool hasLastPosition_ = false;
    Vec2 lastPosition_;
};

ParticleSettings Splash() {
    ParticleSettings s;
    s.durationSeconds = 0.8f;
    s.burstCount = 10;
    s.lifetimeSeconds = {0.4f, 0.7f};
    s.speed = {200.0f, 420.0f};
    s.spreadDegrees = 120.0f;
    s.startSize = {14.0f, 26.0f};
    s.endSizeFactor = 0.3f;
    s.gravity = {0.0f, -900.0f};
    return s;
}

// Emits by distance, about one particle every 1 / 0.12 = 8.3 units of path.
ParticleSettings Trail() {
    ParticleSettings s;
    s.looping = true;
    s.ratePerDistance = 0.12f;
    s.lifetimeSeconds = {0.25f, 0.4f};
    s.startSize = {46.0f, 60.0f};
    return s;
}

// The rate alone would keep about 45 x 0.7 = 31 particles alive on average, so the cap of 25 is
// reached and its early return gets exercised.
ParticleSettings Fountain() {
    ParticleSettings s;
    s.durationSeconds = 0.5f;
    s.looping = true;
    s.burstCount = 7;
    s.ratePerSecond = 45.0f;
    s.maxParticles = 25;
    s.emitRadius = 30.0f;
    s.lifetimeSeconds = {0.1f, 1.3f};
    s.speed = {10.0f, 90.0f};
    s.startRotation = {-40.0f, 40.0f};
    s.gravity = {15.0f, -60.0f};
    return s;
}

ParticleSettings Drizzle() {  // a short non-looping rate, ended before the cycle is out
    ParticleSettings s;
    s.durationSeconds = 0.3f;
    s.ratePerSecond = 100.0f;
    // The opening step of 0.25 s emits 25 particles, the first of them 0.24 s old. That is beyond
    // the longest life here, so the born-dead case is covered.
    s.lifetimeSeconds = {0.05f, 0.2f};
    s.gravity = {0.0f, 0.0f};
    return s;
}

// Compares with == and no tolerance, so the emitter has to round exactly as the plain rules do.
// The size check comes first because the loop indexes both lists.
void ExpectSameParticles(const std::vector<Particle>& actual, const std::vector<Particle>& expected,
                         int frame) {
    ASSERT_EQ(actual.size(), expected.size()) << "frame " << frame;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        const Particle& a = actual[i];
        const Particle& e = expected[i];
        const bool same = a.position.x == e.position.x && a.position.y == e.position.y &&
                          a.velocity.x == e.velocity.x && a.velocity.y == e.velocity.y &&
                          a.ageSeconds == e.ageSeconds && a.lifeSeconds == e.lifeSeconds &&
                          a.startSize == e.startSize && a.rotation == e.rotation;
        ASSERT_TRUE(same) << "frame " << frame << " particle " << i;
    }
}

TEST(ParticleStepCompare, WritesTheSameParticlesAsThePlainRulesOnEveryFrame) {
    struct Case {
        const char* what;
        ParticleSettings settings;
        bool moves;       // the node sweeps about (trails)
        int replayEvery;  // frames between Play calls (0: once)
        int stopAt;       // frame of a Stop (-1: never)
    };
    const Case cases[] = {
        {"splash", Splash(), false, 0, -1},
        {"splash replayed while drops still fly", Splash(), false, 25, -1},
        {"trail", Trail(), true, 0, 150},
        {"looping burst and rate, capped, spread over a disc", Fountain(), true, 0, 200},
        {"short rate with uneven steps", Drizzle(), false, 40, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        Node& node = scene.Root().CreateChild("effect");
        node.SetPosition({300.0f, 700.0f});
        auto& emitter = node.AddComponent<ParticleEmitter>();
        emitter.settings = c.settings;
        emitter.SetSeed(91);
        PlainEmitter plain(c.settings, 91);
        emitter.Play();
        plain.Play();
        for (int frame = 0; frame < 260; ++frame) {
            if (c.moves) {
                const float t = static_cast<float>(frame) * 0.05f;
                node.SetPosition(
                    {540.0f + 400.0f * std::sin(t), 900.0f + 250.0f * std::cos(t * 1.3f)});
            }
            // Replaying before the step lets the new burst appear in this same frame.
            if (c.replayEvery > 0 && frame > 0 && frame % c.replayEvery == 0) {
                emitter.Play();
                plain.Play();
            }
            if (frame == c.stopAt) {
                emitter.Stop();
                plain.Stop();
            }
            // Mostly 60 Hz, with the odd long frame and a few too short to count.
            const float seconds = frame % 37 == 0   ? 0.25f
                                  : frame % 11 == 0 ? 0.0f
                                  : frame % 7 == 0  ? 1.0f / 30.0f
                                                    : 1.0f / 60.0f;
            // Frame 0 takes the first branch, so each case opens with a step of 0.25 s. Frame 77
            // divides by both 11 and 7 and gets the zero step.
            emitter.Advance(seconds);
            plain.Advance(node.Position(), seconds);
            ExpectSameParticles(emitter.Particles(), plain.Particles(), frame);
            ASSERT_EQ(emitter.IsEmitting(), plain.IsEmitting()) << "frame " << frame;
        }
    }
}

}  // namespace
}  // namespace engine
