#include "engine/scene/Clone.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

// A node outside the cloned subtree maps to itself, so references to it still point at the
// original.
Node* NodeRemap::Map(Node* source) const {
    if (!source) return nullptr;
    const auto it = copies_.find(source);
    return it == copies_.end() ? source : it->second;
}

// A handle that no longer resolves is passed through unchanged.
NodeHandle NodeRemap::Map(const NodeHandle& source) const {
    Node* node = source.Get();
    if (!node) return source;
    return NodeHandle(Map(node));
}

// Reaches the private fields of Node and Component (it is their friend).
class NodeCloner {
  public:
    static std::unique_ptr<Node> Copy(const Node& source, NodeRemap& remap,
                                      std::vector<Component*>& added) {
        auto copy = std::make_unique<Node>(source.name_);
        remap.copies_[&source] = copy.get();
        copy->activeSelf_ = source.activeSelf_;
        copy->localPosition_ = source.localPosition_;
        copy->euler_ = source.euler_;
        copy->scale_ = source.scale_;
        copy->rect_ = source.rect_;
        copy->hasRect_ = source.hasRect_;
        // Mirrored or not is the new parent's to decide; only the exemption is the node's.
        copy->mirrorExempt_ = source.mirrorExempt_;

        for (const auto& component : source.components_) {
            std::unique_ptr<Component> clone = component->Clone();
            if (!clone) {
                LogWarning("Clone: a component of \"" + source.Path() +
                           "\" cannot be copied and was left out");
                continue;
            }
            clone->typeId_ = component->typeId_;
            clone->mayUpdate_ = component->mayUpdate_;
            if (clone->CountsForUpdates()) ++copy->updatersBelow_;
            clone->node_ = copy.get();
            added.push_back(clone.get());
            copy->components_.push_back(std::move(clone));
        }
        for (const auto& child : source.children_) {
            if (child->destroyed_) continue;
            std::unique_ptr<Node> childCopy = Copy(*child, remap, added);
            childCopy->parent_ = copy.get();
            copy->updatersBelow_ += childCopy->updatersBelow_;
            copy->children_.push_back(std::move(childCopy));
        }
        return copy;
    }
};

std::unique_ptr<Node> Clone(const Node& source) {
    NodeRemap remap;
    std::vector<Component*> added;
    std::unique_ptr<Node> copy = NodeCloner::Copy(source, remap, added);
    // References are fixed and OnAttach runs only once the whole tree exists, so a
    // component may look at its siblings and children when it is attached.
    for (Component* component : added) component->RemapNodes(remap);
    for (Component* component : added) component->OnAttach();
    return copy;
}

}  // namespace engine
