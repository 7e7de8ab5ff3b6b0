// Trigger colliders: a circle or a box on a node, with a tag, that the scene's
// PhysicsWorld tests against other colliders each frame. They report when they
// start and stop touching; nothing is pushed apart.
//
// Sizes and the offset are in the node's local units, so they follow the node's
// world scale (a circle uses the larger of the two axis scales). A collider counts
// only while it is enabled and its node is active in the hierarchy; a switched-off
// or hidden collider leaves its contacts silently, and touching again later is a
// new enter.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/physics/Shapes.h"
#include "engine/scene/Clone.h"
#include "engine/scene/Component.h"

namespace engine {

// Small integer for a tag name; equal names give equal ids for the program's life.
using TagId = std::uint16_t;
TagId InternTag(std::string_view tag);
const std::string& TagName(TagId id);

class Collider : public Component {
  public:
    using Callback = std::function<void(Collider& self, Collider& other)>;

    ~Collider() override;

    // The tag other colliders and the world's tag pairs see ("Fish", "Gestures").
    const std::string& Tag() const { return TagName(tagId_); }
    bool CompareTag(std::string_view tag) const { return Tag() == tag; }
    void SetTag(std::string_view tag) { tagId_ = InternTag(tag); }
    TagId GetTagId() const { return tagId_; }

    bool enabled = true;
    Vec2 offset;  // local units from the node's origin

    // Optional callbacks besides the node's TriggerListener components. They may
    // destroy nodes, switch colliders off or spawn new ones.
    Callback onEnter;
    Callback onExit;

    // The shape in canvas units for the node's current transform.
    virtual ShapeInWorld WorldShape() const = 0;
    // Whether this collider currently takes part (enabled, node active).
    bool IsLive() const;
    // Overlap test on the current transforms, whatever the tags and state.
    bool Overlaps(const Collider& other) const;

    // Identity for the physics world's contact lists; 0 when not attached.
    std::uint64_t Id() const { return id_; }

    void OnAttach() override;
    void OnDetach() override;

  protected:
    Collider() = default;
    // A copy keeps the settings but gets its own identity when attached.
    Collider(const Collider& other);

  private:
    TagId tagId_ = 0;
    std::uint64_t id_ = 0;
};

class CircleCollider final : public Cloneable<CircleCollider, Collider> {
  public:
    float radius = 50.0f;  // local units
    ShapeInWorld WorldShape() const override;
};

class BoxCollider final : public Cloneable<BoxCollider, Collider> {
  public:
    Vec2 size{100.0f, 100.0f};  // local units, centred on the offset
    ShapeInWorld WorldShape() const override;
};

}  // namespace engine
