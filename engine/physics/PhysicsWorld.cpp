#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/physics/TriggerListener.h"
#include "engine/physics/detail/ColliderRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// A plain double loop beats building a grid below this many candidate pairs, or
// when one side is this small (the trail or a few exit bands against every fish).
constexpr std::size_t kBruteForcePairs = 8192;
constexpr std::size_t kBruteForceSmallSide = 16;
// Grid resolution limit per axis, so a few far-flung colliders cannot blow it up.
constexpr int kMaxCellsPerAxis = 256;

// Unique across worlds, so a collider's stamp says which step last saw it.
std::uint64_t NextStamp() {
    static std::uint64_t stamp = 0;
    return ++stamp;
}

bool InScene(const Collider& collider, const Scene& scene) {
    return collider.GetNode().GetScene() == &scene;
}

// Rect::Overlaps without early outs: where the colliders lie is random, so
// branching on each comparison would be mispredicted about half the time.
inline bool BoundsTouch(const Rect& a, const Rect& b) {
    const bool x = (a.x <= b.x + b.width) & (b.x <= a.x + a.width);
    const bool y = (a.y <= b.y + b.height) & (b.y <= a.y + a.height);
    return x & y;
}

struct CellRange {
    int x0, y0, x1, y1;
};

}  // namespace

PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(scene) {
    scene_.SetService(this);
}

PhysicsWorld::~PhysicsWorld() {
    if (scene_.GetService<PhysicsWorld>() == this) scene_.SetService<PhysicsWorld>(nullptr);
}

// --- tag pairs --------------------------------------------------------------------------

void PhysicsWorld::SetTagsTouch(std::string_view a, std::string_view b, bool touch) {
    const TagId ia = InternTag(a);
    const TagId ib = InternTag(b);
    const std::size_t needed = std::max<std::size_t>(ia, ib) + 1;
    if (touches_.size() < needed) {
        touches_.resize(needed);
        for (auto& row : touches_) row.resize(needed, false);
    }
    touches_[ia][ib] = touch;
    touches_[ib][ia] = touch;
}

bool PhysicsWorld::TagsTouch(TagId a, TagId b) const {
    return a < touches_.size() && b < touches_.size() && touches_[a][b];
}

bool PhysicsWorld::DoTagsTouch(std::string_view a, std::string_view b) const {
    return TagsTouch(InternTag(a), InternTag(b));
}

// --- queries ----------------------------------------------------------------------------

bool PhysicsWorld::AreTouching(const Collider& a, const Collider& b) const {
    const Pair pair{std::min(a.Id(), b.Id()), std::max(a.Id(), b.Id())};
    return std::binary_search(contacts_.begin(), contacts_.end(), pair);
}

std::vector<Collider*> PhysicsWorld::OverlapPoint(Vec2 point, std::string_view tag) const {
    std::vector<Collider*> result;
    const TagId wanted = InternTag(tag);
    for (const auto& slot : detail::ColliderRegistry::Instance().Slots()) {
        Collider* collider = slot.collider;
        if (!collider || !collider->IsLive() || !InScene(*collider, scene_)) continue;
        if (!tag.empty() && !TagsTouch(wanted, collider->GetTagId())) continue;
        if (ShapeContains(collider->WorldShape(), point)) result.push_back(collider);
    }
    return result;
}

// --- hooks ----------------------------------------------------------------------------

void PhysicsWorld::AddGatheredHook(Owner owner, std::function<void()> hook) {
    gatheredHooks_.emplace_back(std::move(owner), std::move(hook));
}

void PhysicsWorld::RunGatheredHooks() {
    std::erase_if(gatheredHooks_, [](const auto& hook) { return !hook.first.IsAlive(); });
    // By index: a hook may add hooks (they run from the next step).
    const std::size_t count = gatheredHooks_.size();
    for (std::size_t i = 0; i < count && i < gatheredHooks_.size(); ++i) {
        if (!gatheredHooks_[i].first.IsAlive()) continue;
        const std::function<void()> hook = gatheredHooks_[i].second;  // may be erased by itself
        hook();
    }
}

void PhysicsWorld::ForEachGathered(
    std::string_view tag, const std::function<void(std::uint64_t, const ShapeInWorld&)>& fn) const {
    const TagId id = InternTag(tag);
    if (id >= byTag_.size()) return;
    for (const Entry& entry : byTag_[id].entries) fn(entry.id, entry.shape);
}

// --- the step ---------------------------------------------------------------------------

void PhysicsWorld::Gather() {
    stamp_ = NextStamp();
    for (const TagId tag : liveTags_) {
        byTag_[tag].entries.clear();
        byTag_[tag].bounds.clear();
    }
    liveTags_.clear();
    if (byTag_.size() < touches_.size()) byTag_.resize(touches_.size());

    // Siblings (the fish of one layer) share a parent: its answer is reused, so
    // only the node itself is looked at. Nothing changes the tree while gathering.
    const Node* lastParent = nullptr;
    bool lastParentLive = false;
    for (auto& slot : detail::ColliderRegistry::Instance().Slots()) {
        Collider* collider = slot.collider;
        if (!collider || !collider->enabled) continue;
        const TagId tag = collider->GetTagId();
        if (tag >= touches_.size()) continue;  // no pair names this tag
        const Node& node = collider->GetNode();
        if (!node.IsActiveSelf() || node.IsDestroyed()) continue;
        const Node* parent = node.Parent();
        if (!parent) {
            if (node.GetScene() != &scene_) continue;
        } else {
            if (parent != lastParent) {
                lastParent = parent;
                lastParentLive = parent->IsActiveInHierarchy() && parent->GetScene() == &scene_;
            }
            if (!lastParentLive) continue;
        }
        Bucket& bucket = byTag_[tag];
        if (bucket.entries.empty()) liveTags_.push_back(tag);
        bucket.entries.push_back({collider, collider->Id(), collider->WorldShape()});
        bucket.bounds.push_back(bucket.entries.back().shape.bounds);
        slot.gatheredStamp = stamp_;
    }
    std::sort(liveTags_.begin(), liveTags_.end());
}

void PhysicsWorld::AddPair(const Entry& a, const Entry& b) {
    found_.push_back({std::min(a.id, b.id), std::max(a.id, b.id)});
}

void PhysicsWorld::FindPairs(const Bucket& a, const Bucket& b, bool same) {
    const std::size_t na = a.entries.size();
    const std::size_t nb = b.entries.size();
    const std::size_t candidates = same ? na * (na - 1) / 2 : na * nb;
    const std::size_t smallSide = same ? na : std::min(na, nb);
    if (candidates > kBruteForcePairs && smallSide > kBruteForceSmallSide) {
        // Grid the larger group and walk the smaller one over it.
        if (same || na >= nb) {
            FindPairsWithGrid(a.entries, b.entries, same);
        } else {
            FindPairsWithGrid(b.entries, a.entries, false);
        }
        return;
    }
    // The bounds test is inlined over the packed bounds: nearly every candidate
    // fails it. The larger group is walked once, the small one (often a single
    // trail) stays in cache.
    const Bucket& outer = same || na >= nb ? a : b;
    const Bucket& inner = &outer == &a ? b : a;
    const std::size_t innerCount = inner.bounds.size();
    for (std::size_t i = 0; i < outer.bounds.size(); ++i) {
        const Rect bounds = outer.bounds[i];
        for (std::size_t j = same ? i + 1 : 0; j < innerCount; ++j) {
            if (!BoundsTouch(bounds, inner.bounds[j])) continue;
            if (ShapesOverlap(outer.entries[i].shape, inner.entries[j].shape)) {
                AddPair(outer.entries[i], inner.entries[j]);
            }
        }
    }
}

void PhysicsWorld::FindPairsWithGrid(const std::vector<Entry>& cells,
                                     const std::vector<Entry>& queries, bool same) {
    // Bounds and a cell size near the typical collider size.
    float minX = cells[0].shape.bounds.x, minY = cells[0].shape.bounds.y;
    float maxX = minX, maxY = minY, extent = 0.0f;
    for (const Entry& e : cells) {
        const Rect& r = e.shape.bounds;
        minX = std::min(minX, r.x);
        minY = std::min(minY, r.y);
        maxX = std::max(maxX, r.x + r.width);
        maxY = std::max(maxY, r.y + r.height);
        extent += std::max(r.width, r.height);
    }
    const float cellSize = std::max(extent / static_cast<float>(cells.size()), 1.0f);
    const auto axisCells = [&](float span) {
        return std::clamp(static_cast<int>(std::ceil(span / cellSize)), 1, kMaxCellsPerAxis);
    };
    const int nx = axisCells(maxX - minX);
    const int ny = axisCells(maxY - minY);
    const float cellW = std::max((maxX - minX) / static_cast<float>(nx), 1e-3f);
    const float cellH = std::max((maxY - minY) / static_cast<float>(ny), 1e-3f);
    const auto rangeOf = [&](const Rect& r) {
        const auto cx = [&](float x) {
            return std::clamp(static_cast<int>((x - minX) / cellW), 0, nx - 1);
        };
        const auto cy = [&](float y) {
            return std::clamp(static_cast<int>((y - minY) / cellH), 0, ny - 1);
        };
        return CellRange{cx(r.x), cy(r.y), cx(r.x + r.width), cy(r.y + r.height)};
    };

    // Counting sort of the items into cells.
    const auto cellCount = static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny);
    cellStart_.assign(cellCount + 1, 0);
    for (const Entry& e : cells) {
        const CellRange c = rangeOf(e.shape.bounds);
        for (int y = c.y0; y <= c.y1; ++y)
            for (int x = c.x0; x <= c.x1; ++x)
                ++cellStart_[static_cast<std::size_t>(y * nx + x) + 1];
    }
    for (std::size_t i = 1; i <= cellCount; ++i) cellStart_[i] += cellStart_[i - 1];
    cellItems_.resize(cellStart_[cellCount]);
    std::vector<std::uint32_t> fill(cellStart_.begin(), cellStart_.end() - 1);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const CellRange c = rangeOf(cells[i].shape.bounds);
        for (int y = c.y0; y <= c.y1; ++y)
            for (int x = c.x0; x <= c.x1; ++x)
                cellItems_[fill[static_cast<std::size_t>(y * nx + x)]++] =
                    static_cast<std::uint32_t>(i);
    }

    const Rect gridBounds{minX, minY, maxX - minX, maxY - minY};
    if (visitStamp_.size() < cells.size()) visitStamp_.resize(cells.size(), 0);
    for (std::size_t q = 0; q < queries.size(); ++q) {
        const ShapeInWorld& shape = queries[q].shape;
        if (!shape.bounds.Overlaps(gridBounds)) continue;
        if (++visit_ == 0) {  // wrapped: forget old marks
            std::fill(visitStamp_.begin(), visitStamp_.end(), 0);
            visit_ = 1;
        }
        const CellRange c = rangeOf(shape.bounds);
        for (int y = c.y0; y <= c.y1; ++y) {
            for (int x = c.x0; x <= c.x1; ++x) {
                const auto cell = static_cast<std::size_t>(y * nx + x);
                for (std::uint32_t k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) {
                    const std::uint32_t item = cellItems_[k];
                    if (visitStamp_[item] == visit_) continue;
                    visitStamp_[item] = visit_;
                    if (same && item <= q) continue;  // each pair once
                    if (ShapesOverlap(cells[item].shape, shape)) AddPair(cells[item], queries[q]);
                }
            }
        }
    }
}

void PhysicsWorld::Step() {
    if (stepping_) return;
    stepping_ = true;

    Gather();
    RunGatheredHooks();
    found_.clear();
    for (std::size_t i = 0; i < liveTags_.size(); ++i) {
        for (std::size_t j = i; j < liveTags_.size(); ++j) {
            const TagId a = liveTags_[i];
            const TagId b = liveTags_[j];
            if (!TagsTouch(a, b)) continue;
            if (a == b && byTag_[a].entries.size() < 2) continue;
            FindPairs(byTag_[a], byTag_[b], a == b);
        }
    }
    std::sort(found_.begin(), found_.end());

    // Exits: pairs that stopped touching while both colliders stayed live. A pair
    // that lost a collider (off, hidden, gone) is dropped without an event.
    auto& registry = detail::ColliderRegistry::Instance();
    const auto seenThisStep = [&](std::uint64_t id) {
        return registry.Find(id) != nullptr &&
               registry.Slots()[detail::ColliderRegistry::SlotOf(id)].gatheredStamp == stamp_;
    };
    events_.clear();
    std::set_difference(contacts_.begin(), contacts_.end(), found_.begin(), found_.end(),
                        std::back_inserter(events_));
    std::erase_if(events_,
                  [&](const Pair& p) { return !seenThisStep(p.low) || !seenThisStep(p.high); });
    const std::size_t exitCount = events_.size();
    std::set_difference(found_.begin(), found_.end(), contacts_.begin(), contacts_.end(),
                        std::back_inserter(events_));
    contacts_.swap(found_);

    // Copy out: handlers cannot touch events_, but keep the loop independent of it.
    const std::vector<Pair> events = events_;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const bool enter = i >= exitCount;
        if (!Dispatch(events[i], enter) && enter) {
            // Nobody heard it: forget the contact so touching later is a fresh enter.
            const auto it = std::lower_bound(contacts_.begin(), contacts_.end(), events[i]);
            if (it != contacts_.end() && *it == events[i]) contacts_.erase(it);
        }
    }
    stepping_ = false;
}

// --- events -----------------------------------------------------------------------------

namespace {

// Still attached (not deleted behind our back) and still taking part.
bool StillLive(std::uint64_t id, const Collider* expected) {
    const Collider* found = detail::ColliderRegistry::Instance().Find(id);
    return found == expected && found->IsLive();
}

// Tells one side: the collider's own callback, then the node's listeners.
void Notify(Collider& self, Collider& other, bool enter) {
    const std::uint64_t selfId = self.Id();
    const std::uint64_t otherId = other.Id();
    const NodeHandle node = self.GetNode().Handle();

    const Collider::Callback callback = enter ? self.onEnter : self.onExit;  // may be reset
    if (callback) callback(self, other);

    std::vector<Component*> listeners;
    const Node* owner = node.Get();
    if (!owner) return;
    for (const auto& component : owner->Components()) {
        if (dynamic_cast<TriggerListener*>(component.get())) listeners.push_back(component.get());
    }
    for (Component* component : listeners) {
        owner = node.Get();
        if (!owner || !StillLive(selfId, &self) || !StillLive(otherId, &other)) return;
        const auto& owned = owner->Components();
        const bool present = std::any_of(owned.begin(), owned.end(),
                                         [&](const auto& c) { return c.get() == component; });
        if (!present) continue;
        auto* listener = dynamic_cast<TriggerListener*>(component);
        if (enter) {
            listener->OnTriggerEnter(self, other);
        } else {
            listener->OnTriggerExit(self, other);
        }
    }
}

}  // namespace

bool PhysicsWorld::Dispatch(const Pair& pair, bool enter) {
    auto& registry = detail::ColliderRegistry::Instance();
    const auto live = [&](std::uint64_t id) {
        Collider* c = registry.Find(id);
        return c && c->IsLive() && InScene(*c, scene_) ? c : nullptr;
    };
    Collider* a = live(pair.low);
    Collider* b = live(pair.high);
    if (!a || !b) return false;
    Notify(*a, *b, enter);
    // The first side's handlers may have switched either collider off.
    a = live(pair.low);
    b = live(pair.high);
    if (a && b) Notify(*b, *a, enter);
    return true;
}

}  // namespace engine
