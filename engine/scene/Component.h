// Base of everything a node can carry: images, texts, buttons, colliders,
// animators, the game's own behaviours. A component belongs to exactly one node
// and dies with it.
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

#include "engine/time/Time.h"

namespace engine {

class Node;
class NodeRemap;  // engine/scene/Clone.h

// A cheap identity per component class, for exact-type lookups without RTTI walks.
class ComponentTypeId {
  public:
    template <class T>
    static ComponentTypeId Of() {
        static const char tag = 0;
        return ComponentTypeId(&tag);
    }
    bool operator==(const ComponentTypeId&) const = default;

  private:
    explicit ComponentTypeId(const void* tag) : tag_(tag) {}
    const void* tag_ = nullptr;
    friend class Component;
    ComponentTypeId() = default;
};

class Component {
  public:
    virtual ~Component() = default;
    Component() = default;
    Component& operator=(const Component&) = delete;

    Node& GetNode() const { return *node_; }
    bool HasNode() const { return node_ != nullptr; }
    // Whether this is exactly a T (not a class derived from it): a pointer
    // compare, for walks over many components where a dynamic_cast would show.
    template <class T>
    bool IsExactly() const {
        return typeId_ == ComponentTypeId::Of<T>();
    }

    // Called once, right after the component was added to its node.
    virtual void OnAttach() {}
    // Called when the component is removed or its node is deleted.
    virtual void OnDetach() {}
    // Called every frame by Scene::Update for components of active nodes when
    // WantsUpdate() is true.
    virtual void Update(const FrameTime& /*frame*/) {}
    virtual bool WantsUpdate() const { return false; }

    // A copy of this component's settings for a cloned node (engine/scene/Clone.h),
    // not yet attached; nullptr when the component cannot be copied (the clone then
    // goes without it). Derive from engine::Cloneable<T> to get this for free.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    // After a subtree was cloned: points node references that lay inside the source
    // subtree at their copies (a slider's fill, a list's content).
    virtual void RemapNodes(const NodeRemap& /*remap*/) {}

  protected:
    // Copies settings only: the copy belongs to no node until it is attached.
    Component(const Component& /*other*/) {}

    // Takes this component out of the scene's per-frame walk while `aside`, and puts
    // it back after: for a component something else steps for a while (an emitter
    // driven on real time), so a layer of thousands of those is passed over whole.
    // A copy starts back in the walk. Nothing changes for a class that never updates.
    void SetStandingAside(bool aside);

  private:
    friend class Node;
    friend class NodeCloner;
    Node* node_ = nullptr;
    ComponentTypeId typeId_;
    // Its class overrides WantsUpdate, so it may want updates at some time; the
    // scene's walk skips subtrees holding none of these.
    bool mayUpdate_ = false;
    bool standingAside_ = false;
    // Counted in its node's UpdatingComponentsBelow.
    bool CountsForUpdates() const { return mayUpdate_ && !standingAside_; }
};

namespace detail {
// True when T (or a base between it and Component) overrides WantsUpdate:
// &T::WantsUpdate then names a member of that class, not of Component.
template <class T>
inline constexpr bool kMayUpdate =
    !std::is_same_v<decltype(&T::WantsUpdate), bool (Component::*)() const>;
}  // namespace detail

}  // namespace engine
