// A node of the scene tree: a name, a parent that owns it, ordered children, an
// active flag, a 2D transform (with tilts about x and y for card flips), an
// optional rect transform on the reference canvas, and components.
//
// Sections: handles · Node (identity, hierarchy, activity, transform, rect
// transform, layout direction, components, destruction).
//
// Coordinates: world space is the canvas, 1080 x 1920 canvas units, origin at the
// bottom-left, y up. Angles are degrees. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Node;
class Scene;

namespace detail {
// Shared between a node and its handles; cleared when the node is deleted.
struct NodeLife {
    Node* node = nullptr;
};
}  // namespace detail

// Weak reference to a node. Empty once the node has been deleted (which happens at
// the end of the frame after Destroy()). Cheap to copy.
class NodeHandle {
  public:
    NodeHandle() = default;
    explicit NodeHandle(const Node* node);

    // The node, or nullptr when it is gone.
    Node* Get() const { return life_ ? life_->node : nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    Node* operator->() const { return Get(); }
    Node& operator*() const { return *Get(); }
    bool operator==(const NodeHandle& o) const { return Get() == o.Get(); }

  private:
    std::shared_ptr<detail::NodeLife> life_;
};

// Unity-style rect transform: the node's rectangle relative to its parent's.
// Size = sizeDelta + (anchorMax - anchorMin) * parent size; the pivot sits at
// anchoredPosition from the anchor reference point.
struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0.0f, 0.0f};
    Vec2 sizeDelta{100.0f, 100.0f};
};

class Node {
  public:
    explicit Node(std::string name = {});
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // --- identity -------------------------------------------------------------
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    NodeHandle Handle() const { return NodeHandle(this); }
    // The scene this node's root belongs to, or nullptr for a detached tree.
    Scene* GetScene() const;
    // "root/child/grandchild" from the topmost ancestor.
    std::string Path() const;

    // --- hierarchy ------------------------------------------------------------
    Node* Parent() const { return parent_; }
    Node* Root();
    std::size_t ChildCount() const { return children_.size(); }
    Node* Child(std::size_t index) const { return children_[index].get(); }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }

    // Appends a new empty child and returns it.
    Node& CreateChild(std::string name);
    // Takes ownership of a detached node and appends it as the last child.
    Node& AddChild(std::unique_ptr<Node> child);
    // Moves this node under newParent (last child). With keepWorldPosition the world
    // position, rotation and scale stay as they were. Not allowed on a root or into
    // its own subtree (ignored). Safe to call from callbacks during a frame.
    void SetParent(Node& newParent, bool keepWorldPosition = true);
    // Detaches this node from its parent and hands ownership to the caller.
    std::unique_ptr<Node> Detach();

    int SiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped to the valid range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Declares that the order of this node's children carries no meaning (a hidden
    // shelf that is never drawn, like the object pool's): taking a child out then
    // moves the last child into its place instead of shifting all that follow,
    // so it costs the same in a shelf of thousands.
    void SetChildOrderFree(bool free) { childOrderFree_ = free; }
    bool IsChildOrderFree() const { return childOrderFree_; }
    // Moves every child for which pred(child) holds under newParent, appended in
    // their order, in one pass over the children however many move. Their local
    // transforms are kept, so their world transforms stay as they were only when
    // newParent has this node's world transform (a child at the origin, untilted,
    // unscaled). Not while this node's children are being walked. Returns how
    // many moved.
    template <class Pred>
    std::size_t MoveChildrenTo(Node& newParent, Pred&& pred);

    // Finds a descendant by a relative path of names ("panel/content/title").
    Node* Find(std::string_view path) const;
    // Depth-first search of the whole subtree for the first node of that name.
    Node* FindDeep(std::string_view name) const;

    // --- activity -------------------------------------------------------------
    bool IsActiveSelf() const { return activeSelf_; }
    bool IsActiveInHierarchy() const;
    void SetActive(bool active);
    // Counts every SetActive that changed a node's flag, program-wide: lets caches
    // of who is shown (the object pool's free lists) see that they may be stale.
    static std::uint64_t ActivityChanges() { return activityChanges_; }
    // A node whose shown flag a cache keeps track of (a pooled object): changes to
    // the flags of such nodes alone are counted in WatchedActivityChanges, so the
    // cache need not look again after every label or button shown elsewhere. Not
    // copied by Clone.
    void SetActivityWatched(bool watched) { activityWatched_ = watched; }
    static std::uint64_t WatchedActivityChanges() { return watchedActivityChanges_; }
    // Counts every Destroy, every detach from a parent and every component
    // removed, program-wide: while it
    // stands still, a node seen alive with all its ancestors is still so, and its
    // address still names it (walks over many nodes of one layer check it once).
    static std::uint64_t RemovalChanges() { return removalChanges_; }
    // Counts, program-wide, everything that can change a node's size: every
    // EnsureRect (it hands out the fields to write), SetRect, and every attach,
    // detach or move of a node between parents. Moving a node within its parent
    // does not count, so thousands of fish can move under one cached layer size.
    static std::uint64_t LayoutChanges() { return layoutChanges_; }
    // Counts every node deleted, program-wide: while it stands still, every node
    // seen alive is still there, so a packed list of thousands of pooled nodes may
    // keep plain pointers and read no handle per node and frame.
    static std::uint64_t Deletions() { return deletions_; }

    // --- transform (local values relative to the parent) -------------------------
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    // Rotation about z in degrees (counter-clockwise).
    float LocalRotation() const { return euler_.z; }
    void SetLocalRotation(float degrees);
    // Tilts about x and y in degrees; drawn as a foreshortening (cos of the tilt).
    Vec3 LocalEuler() const { return euler_; }
    void SetLocalEuler(Vec3 degrees);
    Vec2 LocalScale() const { return scale_; }
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float uniform) { SetLocalScale(Vec2{uniform, uniform}); }

    // World (canvas) values.
    Vec2 Position() const { return WorldMatrix().Translation(); }
    void SetPosition(Vec2 worldPosition);
    float Rotation() const;
    Vec2 LossyScale() const { return WorldMatrix().AxisScale(); }

    Affine LocalMatrix() const;
    // Cached; recomputed after any change up the parent chain.
    const Affine& WorldMatrix() const;
    Vec2 WorldToLocal(Vec2 worldPoint) const { return WorldMatrix().Inverse().Apply(worldPoint); }
    Vec2 LocalToWorld(Vec2 localPoint) const { return WorldMatrix().Apply(localPoint); }

    // --- rect transform ---------------------------------------------------------
    bool HasRect() const { return hasRect_; }
    // Adds a rect transform (keeping the current local position) if there is none.
    // Write through the reference before anything reads a size again: sizes are
    // cached, and the cache learns of the change when EnsureRect is called, not
    // when the field is written.
    RectTransform& EnsureRect();
    const RectTransform* Rect() const { return hasRect_ ? &rect_ : nullptr; }
    void SetRect(const RectTransform& rect);
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 size);
    void SetAnchors(Vec2 anchorMin, Vec2 anchorMax);
    void SetPivot(Vec2 pivot);
    // The rectangle's size in local units (a node without rect has size 0). Cached
    // until anything that can change a size anywhere happens (see LayoutChanges).
    Vec2 Size() const;
    // The rectangle in local coordinates (pivot at the origin).
    engine::Rect LocalRect() const;

    // --- layout direction -----------------------------------------------------------
    // A scene laid out right to left (Scene::SetRightToLeft) shows every node that is
    // not exempt as the mirror image of its laid-out place: its anchors, pivot and x
    // position are read reflected across its parent's vertical middle, and its texts'
    // left and right alignments swap. The fields keep their left-to-right values:
    // Rect(), AnchoredPosition() and SetAnchoredPosition() speak of the laid-out side,
    // so code that places a node by them follows the mirror, while LocalPosition(),
    // Position() and LocalRect() tell where the node really is. Art is never flipped
    // by this (an Image opts in with mirrorArt), and sizes do not change.
    bool IsMirrored() const { return mirrored_; }
    // Keeps this node and everything below it where they were laid out (the sea, the
    // boat, a picture whose pieces are placed on it).
    void SetMirrorExempt(bool exempt);
    bool IsMirrorExempt() const { return mirrorExempt_; }

    // --- components ---------------------------------------------------------------
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    // The first component of exactly type T, else the first one that derives from T.
    template <class T>
    T* GetComponent() const;
    template <class T>
    bool HasComponent() const {
        return GetComponent<T>() != nullptr;
    }
    template <class T>
    void RemoveComponent();
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // Components in this subtree (this node included) whose class may want
    // updates, shown or hidden: the scene's walk skips subtrees without any.
    int UpdatingComponentsBelow() const { return updatersBelow_; }

    // --- destruction --------------------------------------------------------------
    // Marks the node (and its subtree) for deletion at the end of the frame; until
    // then it stays in the tree but is inactive. A detached node without a scene is
    // deleted by its owner instead.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }

    // Bumped whenever anything that changes this node's world matrix changes; lets
    // caches (colliders, renderers) skip unchanged nodes.
    std::uint64_t TransformVersion() const { return transformVersion_; }

  private:
    friend class Scene;
    friend class Component;  // standing aside changes the updater counts
    friend class NodeHandle;
    friend class NodeCloner;  // engine/scene/Clone.cpp copies every field

    void MarkTransformDirty();
    Vec2 AnchorReference() const;  // anchor point in parent-local coordinates
    // Pivot and stored position as they are read in the current direction.
    Vec2 PlacedPivot() const {
        return mirrored_ ? Vec2{1.0f - rect_.pivot.x, rect_.pivot.y} : rect_.pivot;
    }
    Vec2 Reflected(Vec2 v) const { return mirrored_ ? Vec2{-v.x, v.y} : v; }
    // Brings this subtree's mirrored flags in line with a parent whose children are
    // (or are not) mirrored.
    void FollowParentDirection(bool parentMirrorsChildren);
    Vec2 ParentSize() const;
    void AttachComponent(Component& component);
    // Adds delta to the updater count of this node and every ancestor.
    void AddUpdaters(int delta);

    // The fields every per-frame path reads (moving thousands of fish, their world
    // matrices, the update walk) come first, so that one node costs as few cache
    // lines as can be; the rect transform is kept inline for the same reason.
    Node* parent_ = nullptr;
    std::uint64_t transformVersion_ = 0;
    int updatersBelow_ = 0;
    bool activeSelf_ = true;
    bool activityWatched_ = false;
    bool destroyed_ = false;
    mutable bool worldDirty_ = true;
    // The local matrix without its translation (linear_). Nodes move far more
    // often than they turn or scale, so the sines and cosines are redone only when
    // rotation, tilt or scale change, not on every move.
    mutable bool linearDirty_ = true;
    RectTransform rect_;  // meaningful only while hasRect_
    bool hasRect_ = false;
    bool childOrderFree_ = false;
    bool mirrored_ = false;         // read reflected (see IsMirrored)
    bool mirrorsChildren_ = false;  // its children are mirrored unless exempt
    bool mirrorExempt_ = false;
    Vec3 euler_{};
    mutable Affine worldMatrix_{};
    mutable float linear_[4] = {1.0f, 0.0f, 0.0f, 1.0f};
    Vec2 scale_{1.0f, 1.0f};

    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec2 localPosition_{};  // used when the node has no rect transform
    // Size() as it was when LayoutChanges() stood at sizeCachedAt_ (never, at first).
    mutable std::uint64_t sizeCachedAt_ = ~std::uint64_t{0};
    mutable Vec2 sizeCache_{};
    mutable std::size_t siblingHint_ = 0;  // where SiblingIndex last found it

    Scene* scene_ = nullptr;  // set on the root a Scene owns
    std::string name_;
    std::shared_ptr<detail::NodeLife> life_;

    static inline std::uint64_t activityChanges_ = 0;
    static inline std::uint64_t watchedActivityChanges_ = 0;
    static inline std::uint64_t removalChanges_ = 0;
    static inline std::uint64_t layoutChanges_ = 0;
    static inline std::uint64_t deletions_ = 0;
};

// --- template definitions ------------------------------------------------------------

template <class T, class... Args>
T& Node::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    component->typeId_ = ComponentTypeId::Of<T>();
    component->mayUpdate_ = detail::kMayUpdate<T>;
    components_.push_back(std::move(component));
    if (ref.CountsForUpdates()) AddUpdaters(1);
    AttachComponent(ref);
    return ref;
}

template <class Pred>
std::size_t Node::MoveChildrenTo(Node& newParent, Pred&& pred) {
    if (&newParent == this) return 0;
    for (const Node* n = &newParent; n; n = n->parent_) {
        // A moved child may not become its own ancestor: then nothing moves.
        if (n->parent_ == this && pred(*n)) return 0;
    }
    std::size_t kept = 0;
    std::size_t moved = 0;
    int updaters = 0;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        std::unique_ptr<Node>& child = children_[i];
        if (pred(*child)) {
            Node& ref = *child;
            updaters += ref.updatersBelow_;
            ref.parent_ = &newParent;
            newParent.children_.push_back(std::move(child));
            ref.siblingHint_ = newParent.children_.size() - 1;
            ref.MarkTransformDirty();
            ref.FollowParentDirection(newParent.mirrorsChildren_);
            ++moved;
            continue;
        }
        if (kept != i) children_[kept] = std::move(child);
        children_[kept]->siblingHint_ = kept;
        ++kept;
    }
    children_.resize(kept);
    if (moved != 0) {
        ++removalChanges_;
        ++layoutChanges_;
    }
    if (updaters != 0) {
        AddUpdaters(-updaters);
        newParent.AddUpdaters(updaters);
    }
    return moved;
}

template <class T>
T* Node::GetComponent() const {
    const ComponentTypeId wanted = ComponentTypeId::Of<T>();
    for (const auto& component : components_) {
        if (component->typeId_ == wanted) return static_cast<T*>(component.get());
    }
    if constexpr (!std::is_final_v<T>) {
        for (const auto& component : components_) {
            if (auto* derived = dynamic_cast<T*>(component.get())) return derived;
        }
    }
    return nullptr;
}

template <class T>
void Node::RemoveComponent() {
    for (auto it = components_.begin(); it != components_.end(); ++it) {
        if (dynamic_cast<T*>(it->get())) {
            (*it)->OnDetach();
            const bool counted = (*it)->CountsForUpdates();
            components_.erase(it);
            ++removalChanges_;
            if (counted) AddUpdaters(-1);
            return;
        }
    }
}

}  // namespace engine
