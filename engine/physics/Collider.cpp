/*
 * Keeps the table that turns tag names into small ids, and ties each collider to the registry
 * while it is attached. Attaching obtains a nonzero id and detaching gives it up, so the id
 * doubles as the attached flag. World shapes are computed from the node's matrix on each call, not
 * stored here.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <unordered_map>

#include "engine/physics/detail/ColliderRegistry.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

struct TagTable {
    // A deque keeps references to its elements valid when names are appended, which TagName relies
    // on as it returns one.
    std::deque<std::string> names{std::string{}};  // id 0 is the empty tag
    std::unordered_map<std::string, TagId> ids{{std::string{}, TagId{0}}};
};

TagTable& Tags() {
    static TagTable table;
    return table;
}

}  // namespace

TagId InternTag(std::string_view tag) {
    TagTable& table = Tags();
    const std::string key(tag);
    if (const auto it = table.ids.find(key); it != table.ids.end()) return it->second;
    const auto id = static_cast<TagId>(table.names.size());
    table.names.push_back(key);
    table.ids.emplace(key, id);
    return id;
}

const std::string& TagName(TagId id) {
    const TagTable& table = Tags();
    // An id that was never handed out reads as the empty tag.
    return id < table.names.size() ? table.names[id] : table.names.front();
}

// id_ is left out on purpose and stays 0, so OnAttach registers the copy separately.
Collider::Collider(const Collider& other)
    : Component(other),
      enabled(other.enabled),
      offset(other.offset),
      onEnter(other.onEnter),
      onExit(other.onExit),
      tagId_(other.tagId_) {}

Collider::~Collider() {
    // Normally OnDetach has run; this covers a collider dropped before attaching.
    if (id_ != 0) detail::ColliderRegistry::Instance().Remove(id_);
}

void Collider::OnAttach() {
    if (id_ == 0) id_ = detail::ColliderRegistry::Instance().Add(*this);
}

void Collider::OnDetach() {
    if (id_ != 0) detail::ColliderRegistry::Instance().Remove(id_);
    // Zero stops the destructor from removing the same id again.
    id_ = 0;
}

bool Collider::IsLive() const {
    return enabled && id_ != 0 && GetNode().IsActiveInHierarchy();
}

bool Collider::Overlaps(const Collider& other) const {
    return ShapesOverlap(WorldShape(), other.WorldShape());
}

ShapeInWorld CircleCollider::WorldShape() const {
    const Affine& world = GetNode().WorldMatrix();
    // The longer of the two transformed unit axes, with a single square root.
    const float scale = std::sqrt(
        std::max(world.a * world.a + world.b * world.b, world.c * world.c + world.d * world.d));
    // Under uneven scale the shape stays a circle: radius 50 at scale (2, 3) becomes 150.
    return ShapeInWorld::Circle(world.Apply(offset), radius * scale);
}

ShapeInWorld BoxCollider::WorldShape() const {
    return BoxInWorld(GetNode().WorldMatrix(), offset, size);
}

}  // namespace engine
