// Answers "is this node gone" (deleted, or it or an ancestor destroyed) for many
// nodes of the same layer in a row, walking their shared parent chain once
// instead of once per node: the tween step asks it for every moving label and
// the flights for every fish in the air. It trusts what it saw only while no
// node anywhere is destroyed or detached. Main thread only.
#pragma once

#include <cstdint>

#include "engine/scene/Node.h"

namespace engine {

class NodeGoneCache {
  public:
    bool IsGone(const Node* node) {
        if (!node) return true;
        if (node->IsDestroyed()) return true;
        const Node* parent = node->Parent();
        if (!parent) return false;
        if (parent == liveParent_ && Node::RemovalChanges() == removals_) return false;
        for (const Node* n = parent; n; n = n->Parent()) {
            if (n->IsDestroyed()) return true;
        }
        liveParent_ = parent;
        removals_ = Node::RemovalChanges();
        return false;
    }

  private:
    const Node* liveParent_ = nullptr;
    std::uint64_t removals_ = 0;
};

}  // namespace engine
