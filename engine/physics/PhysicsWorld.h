// The trigger world of one scene: each Step finds which live colliders touch and
// raises one enter event when a pair starts touching and one exit event when it
// stops. Only tag pairs switched on with SetTagsTouch are ever tested, so fish
// never test against fish. A uniform grid keeps large groups cheap.
//
// Events run inside Step, after all contacts of the step are known. Handlers may
// destroy nodes, hide them, switch colliders off or add new ones: a collider that
// is no longer live when its event comes up gets no event, and new colliders
// join at the next Step. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Shapes.h"
#include "engine/tasks/Owner.h"

namespace engine {

class Scene;

class PhysicsWorld {
  public:
    // Serves `scene` (set as its PhysicsWorld service until destroyed).
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Whether colliders tagged `a` and colliders tagged `b` are tested against each
    // other (a may equal b). Nothing is tested until switched on.
    void SetTagsTouch(std::string_view a, std::string_view b, bool touch = true);
    bool DoTagsTouch(std::string_view a, std::string_view b) const;

    // Finds this frame's contacts and raises the enter and exit events. Call once
    // per frame after everything has moved. A Step from inside a handler is ignored.
    void Step();

    // Pairs touching after the last Step.
    std::size_t ContactCount() const { return contacts_.size(); }
    bool AreTouching(const Collider& a, const Collider& b) const;

    // The live colliders whose shape contains the canvas point, with a tag that
    // touches `tag` (empty `tag`: any collider), in no particular order.
    std::vector<Collider*> OverlapPoint(Vec2 point, std::string_view tag = {}) const;

    // Runs `hook` inside every Step once the live colliders are gathered and before
    // any contact is looked for, while `owner` lives, in the order added. For
    // systems that test thousands of bodies of their own against a few colliders
    // (a sea of fish against the touch trail) instead of making each a collider.
    // The hook may do whatever an event handler may.
    void AddGatheredHook(Owner owner, std::function<void()> hook);
    // Inside a hook: calls fn(id, shape) for each live collider tagged `tag`
    // gathered by this step. Ids are those of Collider::Id.
    void ForEachGathered(std::string_view tag,
                         const std::function<void(std::uint64_t, const ShapeInWorld&)>& fn) const;

  private:
    struct Entry {
        Collider* collider;
        std::uint64_t id;
        ShapeInWorld shape;
    };
    struct Pair {
        std::uint64_t low;
        std::uint64_t high;
        auto operator<=>(const Pair&) const = default;  // NOLINT(modernize-use-nullptr)
    };

    bool TagsTouch(TagId a, TagId b) const;
    void Gather();
    void RunGatheredHooks();
    // One tag's live colliders; the bounds again side by side, for the tight loop.
    struct Bucket {
        std::vector<Entry> entries;
        std::vector<Rect> bounds;
    };

    void FindPairs(const Bucket& a, const Bucket& b, bool same);
    void FindPairsWithGrid(const std::vector<Entry>& a, const std::vector<Entry>& b, bool same);
    void AddPair(const Entry& a, const Entry& b);
    // Delivers one event to both sides; false when a side was no longer live.
    bool Dispatch(const Pair& pair, bool enter);

    Scene& scene_;
    std::vector<std::vector<bool>> touches_;  // by tag id, symmetric
    std::vector<Bucket> byTag_;               // this step's live colliders
    std::vector<TagId> liveTags_;
    std::vector<Pair> contacts_;  // sorted
    std::vector<Pair> found_;
    std::vector<Pair> events_;
    // Grid scratch, kept between steps to avoid allocations.
    std::vector<std::uint32_t> cellStart_;
    std::vector<std::uint32_t> cellItems_;
    std::vector<std::uint32_t> visitStamp_;
    std::uint32_t visit_ = 0;
    std::uint64_t stamp_ = 0;
    bool stepping_ = false;
    std::vector<std::pair<Owner, std::function<void()>>> gatheredHooks_;
};

}  // namespace engine
