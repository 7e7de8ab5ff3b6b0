#include "fishing/FishSwarm.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Node.h"
#include "fishing/Fish.h"
#include "fishing/ObjectPool.h"

namespace fishing {
namespace {

using engine::Vec2;

constexpr float kSinkCanvasUnitsPerSecond = 5.0f * kCanvasUnitsPerSeaUnit;
constexpr float kRadToDeg = 57.29577951308232f;
constexpr float kPi = 3.14159265358979f;

// atan2 in degrees to within 0.001 degree, several times cheaper than atan2f; a
// shoal fish turns toward its end point every frame.
float FastAtan2Degrees(float y, float x) {
    const float ax = std::fabs(x);
    const float ay = std::fabs(y);
    const float most = std::max(ax, ay);
    if (most == 0.0f) return 0.0f;
    const float a = std::min(ax, ay) / most;
    const float s = a * a;
    float r = ((((-0.01172120f * s + 0.05265332f) * s - 0.11643287f) * s + 0.19354346f) * s -
               0.33262347f) *
                  s +
              0.99997726f;
    r *= a;
    if (ay > ax) r = kPi * 0.5f - r;
    if (x < 0.0f) r = kPi - r;
    if (y < 0.0f) r = -r;
    return r * kRadToDeg;
}

bool Collinear(Vec2 d1, Vec2 d2) {
    const float cross = d1.x * d2.y - d1.y * d2.x;
    const float dot = d1.x * d2.x + d1.y * d2.y;
    return dot > 0.0f && std::fabs(cross) <= 1e-5f * d1.Length() * d2.Length();
}

// Whether a circle reaches a rectangle.
// Tested for every swimmer against every collider each step: kept to plain
// compares the compiler folds into the loop.
inline bool CircleReachesRect(Vec2 center, float radius, const engine::Rect& rect) {
    const float dx = std::max(std::max(rect.x - center.x, center.x - (rect.x + rect.width)), 0.0f);
    const float dy = std::max(std::max(rect.y - center.y, center.y - (rect.y + rect.height)), 0.0f);
    return dx * dx + dy * dy <= radius * radius;
}

// Edges of the smallest rectangle around several, compared as CircleReachesRect
// compares each one's, so a circle that misses it misses every one of them.
struct Extent {
    float left = 0, bottom = 0, right = 0, top = 0;

    void Take(const engine::Rect& rect, bool first) {
        const float r = rect.x + rect.width;
        const float t = rect.y + rect.height;
        left = first ? rect.x : std::min(left, rect.x);
        bottom = first ? rect.y : std::min(bottom, rect.y);
        right = first ? r : std::max(right, r);
        top = first ? t : std::max(top, t);
    }
    bool Reached(Vec2 center, float radius) const {
        const float dx = std::max(std::max(left - center.x, center.x - right), 0.0f);
        const float dy = std::max(std::max(bottom - center.y, center.y - top), 0.0f);
        return dx * dx + dy * dy <= radius * radius;
    }
};

// What the fish layer looks like this step; nearly every swimmer shares one.
struct ParentView {
    const engine::Node* node = nullptr;
    engine::Affine world;
    Vec2 sinkStep;       // the sinking of one frame in the parent's frame
    float scale = 1.0f;  // the larger of its two axis scales
    bool live = false;   // shown and not destroyed, with all its ancestors

    void Look(const engine::Node& parent, float sinkCanvasUnits) {
        node = &parent;
        world = parent.WorldMatrix();
        sinkStep = world.Inverse().ApplyVector({0.0f, -sinkCanvasUnits});
        scale = std::sqrt(
            std::max(world.a * world.a + world.b * world.b, world.c * world.c + world.d * world.d));
        live = parent.IsActiveInHierarchy();
    }
};

}  // namespace

FishSwarm::~FishSwarm() {
    for (const Swimmer& swimmer : swimmers_) swimmer.fish->swarm_ = nullptr;
    for (const Flyer& flyer : flyers_) flyer.fish->swarm_ = nullptr;
}

// --- membership ------------------------------------------------------------------------------

void FishSwarm::Add(Fish& fish) {
    if (fish.swarm_ && fish.swarm_ != this) fish.swarm_->Remove(fish);
    std::uint64_t touching = 0;
    if (fish.swarm_ == this) {
        if (!fish.swarmFlying_) {
            Swimmer& swimmer = swimmers_[static_cast<std::size_t>(fish.swarmSlot_)];
            ReleasePath(swimmer.path);
            swimmer.path = -1;
            swimmer.read = false;
            swimmer.joinFrame = frame_;
            return;
        }
        touching = flyers_[static_cast<std::size_t>(fish.swarmSlot_)].touching;
        RemoveFlyer(static_cast<std::size_t>(fish.swarmSlot_));
    }
    Swimmer swimmer{};
    swimmer.fish = &fish;
    swimmer.node = &fish.GetNode();
    swimmer.touching = touching;
    swimmer.joinFrame = frame_;
    fish.swarm_ = this;
    fish.swarmSlot_ = static_cast<std::int32_t>(swimmers_.size());
    fish.swarmFlying_ = false;
    swimmers_.push_back(swimmer);
}

void FishSwarm::SetPath(Fish& fish, std::span<const Vec2> points, Vec2 faceTo, float seconds,
                        bool looping) {
    if (fish.swarm_ != this || fish.swarmFlying_) return;
    Swimmer& swimmer = swimmers_[static_cast<std::size_t>(fish.swarmSlot_)];
    ReleasePath(swimmer.path);
    std::int32_t index;
    if (!freePaths_.empty()) {
        index = freePaths_.back();
        freePaths_.pop_back();
    } else {
        index = static_cast<std::int32_t>(paths_.size());
        paths_.emplace_back();
    }
    Path& path = paths_[static_cast<std::size_t>(index)];
    path.points.assign(points.begin(), points.end());
    path.distance.clear();
    path.faceTo = faceTo;
    path.elapsedSeconds = 0;
    path.seconds = seconds;
    path.looping = looping;
    path.begun = false;
    swimmer.path = index;
}

void FishSwarm::Caught(Fish& fish) {
    std::uint64_t touching = 0;
    if (fish.swarm_ == this && fish.swarmFlying_) return;
    if (fish.swarm_ == this) {
        touching = swimmers_[static_cast<std::size_t>(fish.swarmSlot_)].touching;
        RemoveSwimmer(static_cast<std::size_t>(fish.swarmSlot_));
    } else if (fish.swarm_) {
        fish.swarm_->Remove(fish);
    }
    fish.swarm_ = this;
    fish.swarmSlot_ = static_cast<std::int32_t>(flyers_.size());
    fish.swarmFlying_ = true;
    flyers_.push_back({&fish, &fish.GetNode(), touching});
}

void FishSwarm::Remove(Fish& fish) {
    if (fish.swarm_ != this) return;
    if (fish.swarmFlying_) {
        RemoveFlyer(static_cast<std::size_t>(fish.swarmSlot_));
    } else {
        RemoveSwimmer(static_cast<std::size_t>(fish.swarmSlot_));
    }
}

void FishSwarm::RemoveSwimmer(std::size_t index) {
    Swimmer& gone = swimmers_[index];
    ReleasePath(gone.path);
    gone.fish->swarm_ = nullptr;
    gone.fish->swarmSlot_ = -1;
    if (index + 1 != swimmers_.size()) {
        gone = swimmers_.back();
        gone.fish->swarmSlot_ = static_cast<std::int32_t>(index);
    }
    swimmers_.pop_back();
}

void FishSwarm::RemoveFlyer(std::size_t index) {
    Flyer& gone = flyers_[index];
    gone.fish->swarm_ = nullptr;
    gone.fish->swarmSlot_ = -1;
    gone.fish->swarmFlying_ = false;
    if (index + 1 != flyers_.size()) {
        gone = flyers_.back();
        gone.fish->swarmSlot_ = static_cast<std::int32_t>(index);
    }
    flyers_.pop_back();
}

void FishSwarm::ReleasePath(std::int32_t index) {
    if (index >= 0) freePaths_.push_back(index);
}

// --- movement --------------------------------------------------------------------------------

void FishSwarm::BeginFrame(float gameSeconds, bool sinking) {
    frameSeconds_ = gameSeconds;
    sinking_ = sinking;
    ++frame_;
}

void FishSwarm::ReadNode(Swimmer& swimmer) {
    const engine::Node& node = *swimmer.node;
    const float angle = node.LocalRotation() / kRadToDeg;
    const float speed = swimmer.fish->moveSpeed * kCanvasUnitsPerSeaUnit;
    swimmer.position = node.LocalPosition();
    swimmer.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    const Vec2 scale = node.LocalScale();
    const Vec2 size = swimmer.fish->hitSize;
    // Half the box's width plus half its height covers every corner, turned or not.
    swimmer.reach = (std::fabs(size.x) + std::fabs(size.y)) * 0.5f *
                    std::max(std::fabs(scale.x), std::fabs(scale.y));
    swimmer.version = node.TransformVersion();
    swimmer.read = true;
}

void FishSwarm::BeginPath(Swimmer& swimmer, Path& path) {
    // The path starts where the node is when it first moves, as a path tween does.
    path.start = swimmer.node->LocalPosition();
    std::vector<Vec2> corners;
    corners.reserve(path.points.size());
    for (const Vec2 point : path.points) {
        if (!corners.empty()) {
            const Vec2 from = corners.size() >= 2 ? corners[corners.size() - 2] : path.start;
            const Vec2 last = corners.back();
            if (Collinear(last - from, point - last)) {
                corners.back() = point;
                continue;
            }
        }
        corners.push_back(point);
    }
    path.points.swap(corners);
    path.distance.assign(path.points.size() + 1, 0.0f);
    Vec2 previous = path.start;
    for (std::size_t i = 0; i < path.points.size(); ++i) {
        path.distance[i + 1] = path.distance[i] + Vec2::Distance(previous, path.points[i]);
        previous = path.points[i];
    }
    path.begun = true;
    if (!swimmer.read) ReadNode(swimmer);
}

Vec2 FishSwarm::PathPoint(const Path& path) const {
    if (path.points.empty()) return path.start;
    const float eased = path.seconds > 0.0f ? path.elapsedSeconds / path.seconds : 1.0f;
    const float total = path.distance.back();
    if (total <= 0.0f) return eased <= 0.0f ? path.start : path.points.back();
    const float wanted = std::clamp(eased, 0.0f, 1.0f) * total;
    // The first corner at or past `wanted`; paths have two or three legs, so a
    // plain walk beats a binary search.
    const std::size_t corners = path.distance.size();
    std::size_t found = 1;
    while (found < corners && path.distance[found] < wanted) ++found;
    const std::size_t leg = std::min<std::size_t>(found - 1, path.points.size() - 1);
    const Vec2 from = leg == 0 ? path.start : path.points[leg - 1];
    const float length = path.distance[leg + 1] - path.distance[leg];
    const float along = length > 0.0f ? (wanted - path.distance[leg]) / length : 1.0f;
    return Vec2::Lerp(from, path.points[leg], along);
}

void FishSwarm::MoveAll() {
    ParentView parent;
    const float dt = frameSeconds_;
    const float sink = sinking_ ? kSinkCanvasUnitsPerSecond * dt : 0.0f;
    for (std::size_t i = 0; i < swimmers_.size();) {
        Swimmer& swimmer = swimmers_[i];
        engine::Node& node = *swimmer.node;
        if (!node.IsActiveSelf() || node.IsDestroyed()) {
            RemoveSwimmer(i);  // given back to the pool or on its way out
            continue;
        }
        const engine::Node* layer = node.Parent();
        if (!layer) {
            ++i;
            continue;
        }
        if (layer != parent.node) parent.Look(*layer, sink);

        if (swimmer.path >= 0) {
            Path& path = paths_[static_cast<std::size_t>(swimmer.path)];
            if (!path.begun) BeginPath(swimmer, path);
            if (dt > 0.0f) {
                path.elapsedSeconds = std::min(path.elapsedSeconds + dt, path.seconds);
                const Vec2 at = PathPoint(path);
                swimmer.position = at;
                node.SetLocalPosition(at);
                node.SetLocalRotation(FastAtan2Degrees(path.faceTo.y - at.y, path.faceTo.x - at.x));
                swimmer.version = node.TransformVersion();
                if (path.elapsedSeconds >= path.seconds) {
                    if (path.looping) {
                        path.elapsedSeconds = 0.0f;
                    } else {
                        ObjectPool::Instance().Unspawn(node);  // the end of its crossing
                        RemoveSwimmer(i);
                        continue;
                    }
                }
            }
            ++i;
            continue;
        }

        if (!swimmer.read || node.TransformVersion() != swimmer.version) ReadNode(swimmer);
        // New fish start next frame; fish of a hidden layer hold still.
        if (swimmer.joinFrame != frame_ && parent.live && dt > 0.0f) {
            swimmer.position += swimmer.velocity * dt;
            if (sinking_) swimmer.position += parent.sinkStep;
            node.SetLocalPosition(swimmer.position);
            swimmer.version = node.TransformVersion();
        }
        ++i;
    }
}

// --- touches and exits -----------------------------------------------------------------------

void FishSwarm::TestTouches(const engine::PhysicsWorld& physics) {
    touchShapes_.clear();
    touchIds_.clear();
    exitShapes_.clear();
    physics.ForEachGathered(touchTag, [this](std::uint64_t id, const engine::ShapeInWorld& shape) {
        touchIds_.push_back(id);
        touchShapes_.push_back(shape);
    });
    physics.ForEachGathered(exitTag, [this](std::uint64_t, const engine::ShapeInWorld& shape) {
        exitShapes_.push_back(shape);
    });

    // All of the trail lies in one small rectangle: most fish are ruled out by it.
    Extent touchBounds;
    for (std::size_t k = 0; k < touchShapes_.size(); ++k) {
        touchBounds.Take(touchShapes_[k].bounds, k == 0);
    }
    // The first collider a fish touches, 0 for none.
    const auto touchedBy = [this, &touchBounds](Fish& fish, Vec2 center, float reach,
                                                engine::ShapeInWorld& box,
                                                bool& boxMade) -> std::uint64_t {
        if (!touchBounds.Reached(center, reach)) return 0;
        for (std::size_t k = 0; k < touchShapes_.size(); ++k) {
            if (!CircleReachesRect(center, reach, touchShapes_[k].bounds)) continue;
            if (!boxMade) {
                box = engine::BoxInWorld(fish.GetNode().WorldMatrix(), {}, fish.hitSize);
                boxMade = true;
            }
            if (engine::ShapesOverlap(box, touchShapes_[k])) return touchIds_[k];
        }
        return 0;
    };

    ParentView parent;
    for (Swimmer& swimmer : swimmers_) {
        const engine::Node& node = *swimmer.node;
        const engine::Node* layer = node.Parent();
        if (!layer) continue;
        if (layer != parent.node) parent.Look(*layer, 0.0f);
        if (!parent.live) {
            swimmer.touching = 0;  // a hidden fish leaves its contacts silently
            continue;
        }
        if (!swimmer.read) ReadNode(swimmer);
        const Vec2 center = parent.world.Apply(swimmer.position);
        const float reach = swimmer.reach * parent.scale;
        engine::ShapeInWorld box;
        bool boxMade = false;
        const std::uint64_t touched =
            touchShapes_.empty() ? 0 : touchedBy(*swimmer.fish, center, reach, box, boxMade);
        if (touched != 0 && touched != swimmer.touching) events_.push_back({swimmer.fish, false});
        swimmer.touching = touched;
        for (const engine::ShapeInWorld& exit : exitShapes_) {
            if (!CircleReachesRect(center, reach, exit.bounds)) continue;
            if (!boxMade) {
                box = engine::BoxInWorld(node.WorldMatrix(), {}, swimmer.fish->hitSize);
                boxMade = true;
            }
            if (engine::ShapesOverlap(box, exit)) {
                events_.push_back({swimmer.fish, true});
                break;
            }
        }
    }

    // Flyers share a layer too: a flyer whose bounding circle misses the trail's
    // rectangle touches nothing, found without its world matrix or box.
    ParentView flyerParent;
    float flyerParentBound = 0.0f;  // bounds how far the layer stretches any length
    for (std::size_t i = 0; i < flyers_.size();) {
        Flyer& flyer = flyers_[i];
        const engine::Node& node = *flyer.node;
        if (!node.IsActiveSelf() || node.IsDestroyed()) {
            RemoveFlyer(i);  // landed in the barrel and back in the pool
            continue;
        }
        ++i;
        const engine::Node* layer = node.Parent();
        if (layer && layer != flyerParent.node) {
            flyerParent.Look(*layer, 0.0f);
            const engine::Affine& w = flyerParent.world;
            flyerParentBound = std::sqrt(w.a * w.a + w.b * w.b + w.c * w.c + w.d * w.d);
        }
        if (touchShapes_.empty() || (layer && !flyerParent.live)) {
            flyer.touching = 0;
            continue;
        }
        if (layer) {
            const Vec2 scale = node.LocalScale();
            const Vec2 size = flyer.fish->hitSize;
            // Half the box's width plus half its height covers every corner, with
            // a little to spare for rounding.
            const float reach = (std::fabs(size.x) + std::fabs(size.y)) * 0.5f *
                                    std::max(std::fabs(scale.x), std::fabs(scale.y)) *
                                    flyerParentBound * 1.001f +
                                1.0f;
            const Vec2 center = flyerParent.world.Apply(node.LocalPosition());
            if (reach < 1e30f && !touchBounds.Reached(center, reach)) {
                flyer.touching = 0;
                continue;
            }
        }
        const engine::ShapeInWorld box =
            engine::BoxInWorld(node.WorldMatrix(), {}, flyer.fish->hitSize);
        std::uint64_t touched = 0;
        for (std::size_t k = 0; k < touchShapes_.size() && touched == 0; ++k) {
            if (engine::ShapesOverlap(box, touchShapes_[k])) touched = touchIds_[k];
        }
        if (touched != 0 && touched != flyer.touching) events_.push_back({flyer.fish, false});
        flyer.touching = touched;
    }
}

void FishSwarm::Dispatch() {
    if (events_.empty()) return;
    // Handles, not pointers: a handler may delete any fish.
    struct Pending {
        engine::NodeHandle node;
        Fish* fish;
        bool exit;
    };
    std::vector<Pending> pending;
    pending.reserve(events_.size());
    for (const Event& event : events_) {
        pending.push_back({event.fish->GetNode().Handle(), event.fish, event.exit});
    }
    events_.clear();
    for (const Pending& event : pending) {
        engine::Node* node = event.node.Get();
        if (!node || node->GetComponent<Fish>() != event.fish) continue;
        if (!node->IsActiveInHierarchy()) continue;
        if (event.exit) {
            if (onExit) onExit(*event.fish);
        } else if (onTouched) {
            onTouched(*event.fish);
        }
    }
}

void FishSwarm::Step(const engine::PhysicsWorld& physics) {
    MoveAll();
    TestTouches(physics);
    Dispatch();
}

}  // namespace fishing
