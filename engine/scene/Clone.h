// Deep copies of node subtrees: the templates that pools and spawners copy from.
// A clone has the source's names, activity, transforms, rect transforms and every
// component that can copy itself; node references inside the copied subtree are
// pointed at the copies. The clone is detached: the caller adds it to a parent.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace engine {

// Source node -> its copy, for the subtree being cloned.
class NodeRemap {
  public:
    // The copy of `source` when it lies inside the cloned subtree, else `source`.
    Node* Map(Node* source) const;
    NodeHandle Map(const NodeHandle& source) const;

  private:
    friend class NodeCloner;
    std::unordered_map<const Node*, Node*> copies_;
};

// Copies the subtree under `source` (nodes marked destroyed are left out). The
// new tree is detached and owned by the caller. Components whose Clone() returns
// nullptr are left out with a warning in the log.
std::unique_ptr<Node> Clone(const Node& source);

// Mix-in that implements Component::Clone through the copy constructor:
//   class Fish final : public engine::Cloneable<Fish> { ... };
// Fields that point at nodes of the same template should be NodeHandles fixed up in
// RemapNodes; raw pointers would keep pointing at the template.
template <class Derived, class Base = Component>
class Cloneable : public Base {
  public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

  protected:
    Cloneable() = default;
    Cloneable(const Cloneable&) = default;
};

}  // namespace engine
