// FishSwarm. Sections:
//   membership          adding a fish, its path, a catch, removing it
//   movement            the frame's step of every swimmer and the transforms written back
//   touches and exits   the tests against the touch trail and the exits, and their calls
#include "fishing/FishSwarm.h"

#include <algorithm>
#include <cmath>
#include <limits>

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
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr std::size_t kFetchAhead = 6;

// atan2 in degrees to within 0.001 degree, several times cheaper than atan2f; a
// shoal fish turns toward its end point every frame. Written without branches, so
// a loop over many fish runs the polynomial side by side instead of as one long
// dependent chain per fish.
inline float FastAtan2Degrees(float y, float x) {
    const float ax = std::fabs(x);
    const float ay = std::fabs(y);
    const float most = std::max(ax, ay);
    const float a = std::min(ax, ay) / (most == 0.0f ? 1.0f : most);
    const float s = a * a;
    float r = ((((-0.01172120f * s + 0.05265332f) * s - 0.11643287f) * s + 0.19354346f) * s -
               0.33262347f) *
                  s +
              0.99997726f;
    r *= a;
    r = ay > ax ? kPi * 0.5f - r : r;
    r = x < 0.0f ? kPi - r : r;
    r = y < 0.0f ? -r : r;
    return most == 0.0f ? 0.0f : r * kRadToDeg;
}

void FastAtan2DegreesOfMany(const float* y, const float* x, float* degrees, std::size_t count) {
    for (std::size_t k = 0; k < count; ++k) degrees[k] = FastAtan2Degrees(y[k], x[k]);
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

// A rectangle that overlaps none of the exits, found from their boxes each step: a
// fish whose bounding circle lies well inside it reaches no exit, so only fish near
// the edges of the sea test the exits one by one. Nothing is assumed of where the
// exits are; with none, or none that leave room, the area is empty and every fish
// takes the full test.
struct SafeArea {
    // Open edges with the margin taken off; empty (holding nothing) unless found.
    float left = kInfinity, bottom = kInfinity, right = -kInfinity, top = -kInfinity;

    static SafeArea AwayFrom(const std::vector<engine::ShapeInWorld>& exits) {
        SafeArea area;
        if (exits.empty()) return area;
        // Start from the box around every exit and cut each exit out in turn,
        // keeping the largest of the four parts beside it. Cuts only ever shrink
        // the area, so an exit cut out stays out.
        Extent all;
        for (std::size_t k = 0; k < exits.size(); ++k) all.Take(exits[k].bounds, k == 0);
        double left = all.left, bottom = all.bottom, right = all.right, top = all.top;
        for (const engine::ShapeInWorld& exit : exits) {
            const engine::Rect& r = exit.bounds;
            // The edges as CircleReachesRect computes them.
            const float rightEdge = r.x + r.width;
            const float topEdge = r.y + r.height;
            const double eLeft = r.x, eBottom = r.y, eRight = rightEdge, eTop = topEdge;
            if (!std::isfinite(eLeft) || !std::isfinite(eBottom) || !std::isfinite(eRight) ||
                !std::isfinite(eTop)) {
                return {};
            }
            if (!(eLeft < right && eRight > left && eBottom < top && eTop > bottom)) continue;
            const double width = right - left;
            const double height = top - bottom;
            const double keepLeft = (eLeft - left) * height;
            const double keepRight = (right - eRight) * height;
            const double keepBelow = (eBottom - bottom) * width;
            const double keepAbove = (top - eTop) * width;
            const double best =
                std::max(std::max(keepLeft, keepRight), std::max(keepBelow, keepAbove));
            if (best == keepLeft) {
                right = eLeft;
            } else if (best == keepRight) {
                left = eRight;
            } else if (best == keepBelow) {
                top = eBottom;
            } else {
                bottom = eTop;
            }
        }
        if (!(left < right && bottom < top)) return {};
        // A margin far above float rounding of the sea's coordinates, so that a
        // circle held inside is missed by every exit however CircleReachesRect rounds.
        const double most = std::max(std::max(std::fabs(left), std::fabs(right)),
                                     std::max(std::fabs(bottom), std::fabs(top)));
        const double margin = 1.0 + most * 1e-4;
        area.left = static_cast<float>(left + margin);
        area.bottom = static_cast<float>(bottom + margin);
        area.right = static_cast<float>(right - margin);
        area.top = static_cast<float>(top - margin);
        return area;
    }
    // Whether a circle lies inside, clear of every exit (never for NaN).
    bool Holds(Vec2 center, float radius) const {
        return center.x - radius > left && center.x + radius < right &&
               center.y - radius > bottom && center.y + radius < top;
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
    swimmer.layer = swimmer.node->Parent();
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
    path.corners = 0;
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
    path.corners = static_cast<std::uint32_t>(corners.size());
    std::vector<float> distance(corners.size() + 1, 0.0f);
    Vec2 previous = path.start;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        distance[i + 1] = distance[i] + Vec2::Distance(previous, corners[i]);
        previous = corners[i];
    }
    if (corners.size() <= Path::kInlineCorners) {
        std::copy(corners.begin(), corners.end(), path.inlinePoints.begin());
        std::copy(distance.begin(), distance.end(), path.inlineDistance.begin());
        path.points.clear();
        path.distance.clear();
    } else {
        path.points.swap(corners);
        path.distance.swap(distance);
    }
    path.begun = true;
    if (!swimmer.read) ReadNode(swimmer);
}

Vec2 FishSwarm::PathPoint(const Path& path) const {
    const std::size_t count = path.corners;
    if (count == 0) return path.start;
    const Vec2* points = path.Points();
    const float* distance = path.Distance();
    const float eased = path.seconds > 0.0f ? path.elapsedSeconds / path.seconds : 1.0f;
    const float total = distance[count];
    if (total <= 0.0f) return eased <= 0.0f ? path.start : points[count - 1];
    const float wanted = std::clamp(eased, 0.0f, 1.0f) * total;
    // The first corner at or past `wanted`; paths have two or three legs, so a
    // plain walk beats a binary search.
    std::size_t found = 1;
    while (found <= count && distance[found] < wanted) ++found;
    const std::size_t leg = std::min<std::size_t>(found - 1, count - 1);
    const Vec2 from = leg == 0 ? path.start : points[leg - 1];
    const float length = distance[leg + 1] - distance[leg];
    const float along = length > 0.0f ? (wanted - distance[leg]) / length : 1.0f;
    return Vec2::Lerp(from, points[leg], along);
}

void FishSwarm::Headings::Flush(std::vector<Swimmer>& swimmers) {
    float degrees[kSize];
    FastAtan2DegreesOfMany(dy, dx, degrees, count);
    for (std::size_t k = 0; k < count; ++k) {
        Swimmer& swimmer = swimmers[slot[k]];
        swimmer.node->SetLocalRotation(degrees[k]);
        swimmer.version = swimmer.node->TransformVersion();
    }
    count = 0;
}

void FishSwarm::MoveAll() {
    ParentView parent;
    const float dt = frameSeconds_;
    const float sink = sinking_ ? kSinkCanvasUnitsPerSecond * dt : 0.0f;
    // Shoal fish turn toward their end point every frame; their turns are written a
    // batch at a time (see FastAtan2DegreesOfMany). A swimmer waiting in the batch
    // keeps its slot: removals only move the last swimmer, which has not been seen.
    Headings headings;
    for (std::size_t i = 0; i < swimmers_.size();) {
        Swimmer& swimmer = swimmers_[i];
        engine::Node& node = *swimmer.node;
        if (!node.IsActiveSelf() || node.IsDestroyed()) {
            RemoveSwimmer(i);  // given back to the pool or on its way out
            continue;
        }
        const engine::Node* layer = node.Parent();
        swimmer.layer = layer;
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
                const Vec2 toward = path.faceTo - at;
                if (path.elapsedSeconds >= path.seconds && !path.looping) {
                    // The end of its crossing: turned at once, before it leaves.
                    node.SetLocalRotation(FastAtan2Degrees(toward.y, toward.x));
                    ObjectPool::Instance().Unspawn(node);
                    RemoveSwimmer(i);
                    continue;
                }
                if (path.elapsedSeconds >= path.seconds) path.elapsedSeconds = 0.0f;
                headings.Add(i, toward);
                if (headings.Full()) headings.Flush(swimmers_);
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
    headings.Flush(swimmers_);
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

    const SafeArea safe = SafeArea::AwayFrom(exitShapes_);
    engine::ShapeInWorld box;  // one, filled in only for fish near a collider
    ParentView parent;
    for (Swimmer& swimmer : swimmers_) {
        const engine::Node* layer = swimmer.layer;  // MoveAll just looked
        if (!layer) continue;
        if (layer != parent.node) parent.Look(*layer, 0.0f);
        if (!parent.live) {
            swimmer.touching = 0;  // a hidden fish leaves its contacts silently
            continue;
        }
        if (!swimmer.read) ReadNode(swimmer);
        const Vec2 center = parent.world.Apply(swimmer.position);
        const float reach = swimmer.reach * parent.scale;
        bool boxMade = false;
        const std::uint64_t touched =
            touchShapes_.empty() ? 0 : touchedBy(*swimmer.fish, center, reach, box, boxMade);
        if (touched != 0 && touched != swimmer.touching) events_.push_back({swimmer.fish, false});
        swimmer.touching = touched;
        if (safe.Holds(center, reach)) continue;
        for (const engine::ShapeInWorld& exit : exitShapes_) {
            if (!CircleReachesRect(center, reach, exit.bounds)) continue;
            if (!boxMade) {
                box = engine::BoxInWorld(swimmer.node->WorldMatrix(), {}, swimmer.fish->hitSize);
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
        // Flyers' nodes lie all over memory: asking for a node a few flyers ahead
        // lets its fetch overlap with the tests of the flyers before.
        if (i + kFetchAhead < flyers_.size()) {
            const engine::Node* ahead = flyers_[i + kFetchAhead].node;
            __builtin_prefetch(ahead);
            __builtin_prefetch(reinterpret_cast<const char*>(ahead) + 64);
        }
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
            // The largest stretch of the layer's 2 x 2 part (its larger singular
            // value): tighter than the sum of squares, so fewer flyers need a box.
            const double squares =
                double(w.a) * w.a + double(w.b) * w.b + double(w.c) * w.c + double(w.d) * w.d;
            const double det = double(w.a) * w.d - double(w.b) * w.c;
            const double spread = std::sqrt(std::max(squares * squares - 4.0 * det * det, 0.0));
            flyerParentBound = static_cast<float>(std::sqrt((squares + spread) * 0.5));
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
        const engine::ShapeInWorld flyerBox =
            engine::BoxInWorld(node.WorldMatrix(), {}, flyer.fish->hitSize);
        std::uint64_t touched = 0;
        for (std::size_t k = 0; k < touchShapes_.size() && touched == 0; ++k) {
            if (engine::ShapesOverlap(flyerBox, touchShapes_[k])) touched = touchIds_[k];
        }
        if (touched != 0 && touched != flyer.touching) events_.push_back({flyer.fish, false});
        flyer.touching = touched;
    }
}

void FishSwarm::Dispatch() {
    if (events_.empty()) return;
    // Handles, not pointers: a handler may delete any fish. The list is swapped out
    // of the spare so that a handler stepping the swarm again cannot clobber it.
    std::vector<Pending> pending;
    pending.swap(pendingSpare_);
    pending.clear();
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
    pending.clear();
    if (pending.capacity() > pendingSpare_.capacity()) pendingSpare_.swap(pending);
}

void FishSwarm::Step(const engine::PhysicsWorld& physics) {
    MoveAll();
    TestTouches(physics);
    Dispatch();
}

}  // namespace fishing
