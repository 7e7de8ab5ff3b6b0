#include "fishing/FishFlights.h"

#include <algorithm>
#include <utility>

#include "engine/scene/NodeGoneCache.h"

namespace fishing {
namespace {

// The share of a part of `partSeconds` reached after `localSeconds` of it. Asked
// three times per fish in the air each frame: kept inline.
[[gnu::always_inline]] inline float Progress(float localSeconds, float partSeconds) {
    if (partSeconds <= 0.0f) return 1.0f;
    const float local =
        localSeconds >= partSeconds ? partSeconds : std::clamp(localSeconds, 0.0f, partSeconds);
    const float t = std::clamp(local / partSeconds, 0.0f, 1.0f);
    // The ends are exact, so a finished part sits on its end value.
    if (!(t > 0.0f)) return 0.0f;
    return t >= 1.0f ? 1.0f : t;
}

float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

engine::Vec2 Lerp(engine::Vec2 from, engine::Vec2 to, float t) {
    return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)};
}

constexpr float kEndScale = 0.1f;
constexpr std::size_t kFetchAhead = 6;

}  // namespace

void FishFlights::Start(engine::Node& fish, engine::Vec2 target, float grow, float seconds) {
    Flight flight;
    flight.fish = fish.Handle();
    flight.target = target;
    flight.grow = grow;
    flight.seconds = seconds > 0.0f ? seconds : 0.0f;
    flight.half = seconds / 2.0f > 0.0f ? seconds / 2.0f : 0.0f;
    (stepping_ ? started_ : flights_).push_back(std::move(flight));
}

void FishFlights::Render(Flight& flight, float old, float now, engine::NodeGoneCache& gone,
                         ParentInverse& inverse) {
    engine::Node* node = flight.fish.Get();
    if (gone.IsGone(node)) return;
    // Growing: [0, half]; skipped once long past.
    if (!(flight.half < old && flight.moving)) {
        if (!flight.moving) flight.fromScale = node->LocalScale();
        const float t = Progress(std::clamp(now, 0.0f, flight.half), flight.half);
        node->SetLocalScale(Lerp(flight.fromScale, {flight.grow, flight.grow}, t));
    }
    // Moving: [0, seconds].
    if (!flight.moving) {
        flight.fromPosition = node->Position();
        flight.moving = true;
    }
    const float move = Progress(std::clamp(now, 0.0f, flight.seconds), flight.seconds);
    // As node->SetPosition, with the parent's inverse taken once for all the
    // flyers of a layer instead of once per fish.
    const engine::Vec2 world = Lerp(flight.fromPosition, flight.target, move);
    const engine::Node* parent = node->Parent();
    node->SetLocalPosition(parent ? inverse.Of(*parent).Apply(world) : world);
    // Shrinking: [half, 2 x half], from the scale it has when it begins.
    if (flight.half > now) return;
    if (!flight.shrinking) {
        flight.halfScale = node->LocalScale();
        flight.shrinking = true;
    }
    const float t = Progress(std::clamp(now - flight.half, 0.0f, flight.half), flight.half);
    node->SetLocalScale(Lerp(flight.halfScale, {kEndScale, kEndScale}, t));
}

void FishFlights::Step(float realDeltaSeconds) {
    stepping_ = true;
    engine::NodeGoneCache gone;
    ParentInverse inverse;
    std::vector<engine::NodeHandle> landed;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < flights_.size(); ++i) {
        // The walk is bound by fetching each fish's handle record and then its node,
        // one after the other; fetching both a few flights ahead lets them overlap
        // with the work on the flights before.
        if (i + kFetchAhead < flights_.size()) {
            if (const engine::Node* ahead = flights_[i + kFetchAhead].fish.Get()) {
                __builtin_prefetch(ahead);
                __builtin_prefetch(reinterpret_cast<const char*>(ahead) + 64);
            }
        }
        Flight& flight = flights_[i];
        const float old = flight.elapsed;
        const float now = std::min(old + realDeltaSeconds, flight.seconds);
        const bool first = !flight.moving;
        if (now != old || first) {
            flight.elapsed = now;
            Render(flight, old, now, gone, inverse);
        }
        if (now >= flight.seconds) {
            landed.push_back(std::move(flight.fish));
            continue;
        }
        if (kept != i) flights_[kept] = std::move(flight);
        ++kept;
    }
    flights_.resize(kept);
    // Landings run game code (a splash, the pool): after the walk, in order.
    for (const engine::NodeHandle& fish : landed) {
        if (onLanded) onLanded(fish);
    }
    stepping_ = false;
    for (Flight& flight : started_) flights_.push_back(std::move(flight));
    started_.clear();
}

}  // namespace fishing
