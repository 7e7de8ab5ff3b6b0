// Lifetimes that delayed calls, routines and tweens are bound to: when the owner
// dies, everything bound to it ends quietly, without running its callbacks.
//
// An owner is either a node (it dies when it or an ancestor is destroyed, which is
// the moment Destroy() is called, not the deletion at the end of the frame) or a
// LifeToken
// that any object keeps as a member. An empty Owner lives forever. Main thread only.
#pragma once

#include <memory>

#include "engine/scene/Node.h"

namespace engine {

// True when the node is deleted or it or one of its ancestors was destroyed: from
// that moment on nothing should animate or call back into it.
inline bool IsNodeGone(const Node* node) {
    if (!node) return true;
    for (const Node* n = node; n; n = n->Parent()) {
        if (n->IsDestroyed()) return true;
    }
    return false;
}

// Kept as a member by an object that starts timers or tweens capturing `this`:
// when the object dies, so do they, so no callback reaches freed memory.
class LifeToken {
  public:
    LifeToken() : life_(std::make_shared<char>()) {}
    LifeToken(const LifeToken&) = delete;
    LifeToken& operator=(const LifeToken&) = delete;

    // Ends everything bound to this token so far; later bindings live again.
    void Reset() { life_ = std::make_shared<char>(); }

  private:
    friend class Owner;
    std::shared_ptr<char> life_;
};

// What a timer, routine or tween is bound to. Cheap to copy.
class Owner {
  public:
    // Unbound: never dies.
    Owner() = default;
    Owner(NodeHandle node) : kind_(Kind::Node), node_(std::move(node)) {}
    Owner(const Node& node) : Owner(node.Handle()) {}
    Owner(const LifeToken& token) : kind_(Kind::Token), token_(token.life_) {}

    bool IsBound() const { return kind_ != Kind::None; }
    // False once the node was destroyed or the token died (or was reset).
    bool IsAlive() const {
        switch (kind_) {
            case Kind::None:
                return true;
            case Kind::Node:
                return !IsNodeGone(node_.Get());
            case Kind::Token:
                return !token_.expired();
        }
        return false;
    }

  private:
    enum class Kind : unsigned char { None, Node, Token };
    Kind kind_ = Kind::None;
    NodeHandle node_;
    std::weak_ptr<char> token_;
};

}  // namespace engine
