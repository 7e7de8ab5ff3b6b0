#include "engine/scene/Node.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "engine/scene/Scene.h"
#include "engine/scene/detail/NodeDeletionWatch.h"

namespace engine {

NodeHandle::NodeHandle(const Node* node) : life_(node ? node->life_ : nullptr) {}

Node::Node(std::string name) : name_(std::move(name)), life_(std::make_shared<detail::NodeLife>()) {
    life_->node = this;
}

Node::~Node() {
    life_->node = nullptr;
    ++deletions_;
    detail::NodeDeletionWatch::NoteDeleted(this);
    for (auto& component : components_) component->OnDetach();
    components_.clear();
    children_.clear();
}

// --- identity ------------------------------------------------------------------------

Scene* Node::GetScene() const {
    const Node* node = this;
    while (node->parent_) node = node->parent_;
    return node->scene_;
}

std::string Node::Path() const {
    if (!parent_) return name_;
    std::string parentPath = parent_->Path();
    return parentPath + "/" + name_;
}

// --- hierarchy -----------------------------------------------------------------------

namespace {

// Closes the (already emptied) slot `gap` of `children` by shifting every later
// child down a place in one memmove of the pointers. vector::erase would move the
// unique_ptrs one at a time, each a store of null and a test for a delete: in a
// layer of thousands of fish that was most of the cost of a catch. The order is
// the same as erase's.
void ShiftDownOver(std::vector<std::unique_ptr<Node>>& children, std::size_t gap) {
    // A unique_ptr with the default deleter is exactly its pointer, so its bytes
    // can be moved as they are.
    static_assert(sizeof(std::unique_ptr<Node>) ==
                  sizeof(Node*));  // NOLINT(bugprone-sizeof-expression)
    static_assert(std::is_trivially_copyable_v<Node*>);
    constexpr std::size_t kStep = sizeof(std::unique_ptr<Node>);
    auto* bytes = static_cast<unsigned char*>(static_cast<void*>(children.data() + gap));
    const std::size_t count = (children.size() - gap - 1) * kStep;
    // In blocks through registers rather than one memmove: the library's copy of
    // a few kilobytes is a byte-counted string move, no faster here and far
    // costlier to profile. Each block is read whole before it is written, and
    // the next one starts past what was written, so the overlap is safe.
    constexpr std::size_t kBlock = 64;
    std::size_t done = 0;
    for (; done + kBlock <= count; done += kBlock) {
        unsigned char block[kBlock];
        std::memcpy(block, bytes + done + kStep, kBlock);
        std::memcpy(bytes + done, block, kBlock);
    }
    std::memmove(bytes + done, bytes + done + kStep, count - done);
    // The last slot now repeats the last child: let go of it without deleting.
    [[maybe_unused]] Node* duplicate = children.back().release();
    children.pop_back();
}

}  // namespace

Node* Node::Root() {
    Node* node = this;
    while (node->parent_) node = node->parent_;
    return node;
}

Node& Node::CreateChild(std::string name) {
    return AddChild(std::make_unique<Node>(std::move(name)));
}

Node& Node::AddChild(std::unique_ptr<Node> child) {
    Node& ref = *child;
    ++layoutChanges_;
    child->parent_ = this;
    children_.push_back(std::move(child));
    ref.siblingHint_ = children_.size() - 1;
    if (ref.updatersBelow_ != 0) AddUpdaters(ref.updatersBelow_);
    ref.MarkTransformDirty();
    ref.FollowParentDirection(mirrorsChildren_);
    return ref;
}

std::unique_ptr<Node> Node::Detach() {
    if (!parent_) return nullptr;
    ++removalChanges_;
    ++layoutChanges_;
    auto& siblings = parent_->children_;
    const auto it = siblings.begin() + SiblingIndex();
    std::unique_ptr<Node> owned = std::move(*it);
    if (parent_->childOrderFree_ && it + 1 != siblings.end()) {
        *it = std::move(siblings.back());
        (*it)->siblingHint_ = static_cast<std::size_t>(it - siblings.begin());
        siblings.pop_back();
    } else if (it + 1 != siblings.end()) {
        ShiftDownOver(siblings, static_cast<std::size_t>(it - siblings.begin()));
    } else {
        siblings.pop_back();
    }
    if (updatersBelow_ != 0) parent_->AddUpdaters(-updatersBelow_);
    parent_ = nullptr;
    MarkTransformDirty();
    return owned;
}

void Node::SetParent(Node& newParent, bool keepWorldPosition) {
    if (!parent_ || &newParent == parent_) {
        if (&newParent == parent_) SetAsLastSibling();
        return;
    }
    for (const Node* n = &newParent; n; n = n->parent_) {
        if (n == this) return;  // would become its own ancestor
    }
    const Affine world = WorldMatrix();
    std::unique_ptr<Node> owned = Detach();
    newParent.AddChild(std::move(owned));
    if (!keepWorldPosition) return;

    // Express the old world transform in the new parent's space; tilts stay as they
    // are, so their foreshortening is taken out of the recovered scale.
    const Affine local = newParent.WorldMatrix().Inverse() * world;
    const float scaleX = std::sqrt(local.a * local.a + local.b * local.b);
    const float det = local.a * local.d - local.b * local.c;
    float scaleY = scaleX != 0.0f ? det / scaleX : 0.0f;
    float rotation = scaleX != 0.0f ? std::atan2(local.b, local.a) / kDegToRad : euler_.z;
    float tiltX = std::cos(euler_.x * kDegToRad);
    float tiltY = std::cos(euler_.y * kDegToRad);
    scale_ = {tiltY != 0.0f ? scaleX / tiltY : scaleX, tiltX != 0.0f ? scaleY / tiltX : scaleY};
    euler_.z = rotation;
    linearDirty_ = true;
    SetLocalPosition(local.Translation());
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    const std::size_t count = siblings.size();
    // Search outward from where the node was last seen: a layer of thousands of
    // pooled objects mostly shifts its children by a place or two at a time.
    const std::size_t hint = std::min<std::size_t>(siblingHint_, count ? count - 1 : 0);
    constexpr std::size_t kNear = 4;
    for (std::size_t step = 0; step <= kNear; ++step) {
        const bool below = step <= hint && siblings[hint - step].get() == this;
        if (below) return static_cast<int>(siblingHint_ = hint - step);
        if (hint + step < count && siblings[hint + step].get() == this) {
            return static_cast<int>(siblingHint_ = hint + step);
        }
    }
    // Farther off it has nearly always moved down (siblings before it were taken
    // out), so look down first, in a plain loop.
    for (std::size_t i = hint > kNear ? hint - kNear : 0; i-- > 0;) {
        if (siblings[i].get() == this) return static_cast<int>(siblingHint_ = i);
    }
    for (std::size_t i = hint + kNear + 1; i < count; ++i) {
        if (siblings[i].get() == this) return static_cast<int>(siblingHint_ = i);
    }
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const int count = static_cast<int>(siblings.size());
    index = std::clamp(index, 0, count - 1);
    const int current = SiblingIndex();
    if (current == index) return;
    // One shift of the nodes in between, instead of closing the gap and opening
    // another (each a move of everything behind it).
    const auto at = [&](int i) { return siblings.begin() + i; };
    if (current < index) {
        std::rotate(at(current), at(current + 1), at(index + 1));
    } else {
        std::rotate(at(index), at(current), at(current + 1));
    }
    siblingHint_ = static_cast<std::size_t>(index);
}

void Node::SetAsLastSibling() {
    if (!parent_) return;
    // Pooled objects are put back under the same parent all the time, and mostly
    // are last already: no search through a layer of thousands for that.
    if (parent_->children_.back().get() == this) return;
    SetSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
}

Node* Node::Find(std::string_view path) const {
    const Node* node = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (segment.empty()) continue;
        const Node* next = nullptr;
        for (const auto& child : node->children_) {
            if (child->name_ == segment) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        node = next;
    }
    return const_cast<Node*>(node);
}

Node* Node::FindDeep(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
    }
    for (const auto& child : children_) {
        if (Node* found = child->FindDeep(name)) return found;
    }
    return nullptr;
}

// --- activity ------------------------------------------------------------------------

bool Node::IsActiveInHierarchy() const {
    for (const Node* node = this; node; node = node->parent_) {
        if (!node->activeSelf_ || node->destroyed_) return false;
    }
    return true;
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    ++activityChanges_;
    if (activityWatched_) ++watchedActivityChanges_;
}

// --- transform -----------------------------------------------------------------------

Vec2 Node::ParentSize() const {
    return parent_ && parent_->hasRect_ ? parent_->Size() : Vec2{};
}

Vec2 Node::AnchorReference() const {
    if (!parent_ || !parent_->hasRect_ || !hasRect_) return {};
    const Vec2 parentSize = parent_->Size();
    const Vec2 parentMin = -parent_->PlacedPivot().Scaled(parentSize);
    Vec2 anchor = rect_.anchorMin + (rect_.anchorMax - rect_.anchorMin).Scaled(rect_.pivot);
    // Reflecting both anchors and the pivot reflects the point they give.
    if (mirrored_) anchor.x = 1.0f - anchor.x;
    return parentMin + anchor.Scaled(parentSize);
}

Vec2 Node::LocalPosition() const {
    if (hasRect_) return AnchorReference() + Reflected(rect_.anchoredPosition);
    return Reflected(localPosition_);
}

void Node::SetLocalPosition(Vec2 position) {
    if (hasRect_) {
        rect_.anchoredPosition = Reflected(position - AnchorReference());
    } else {
        localPosition_ = Reflected(position);
    }
    MarkTransformDirty();
}

void Node::SetLocalRotation(float degrees) {
    euler_.z = degrees;
    linearDirty_ = true;
    MarkTransformDirty();
}

void Node::SetLocalEuler(Vec3 degrees) {
    euler_ = degrees;
    linearDirty_ = true;
    MarkTransformDirty();
}

void Node::SetLocalScale(Vec2 scale) {
    scale_ = scale;
    linearDirty_ = true;
    MarkTransformDirty();
}

void Node::SetPosition(Vec2 worldPosition) {
    SetLocalPosition(parent_ ? parent_->WorldMatrix().Inverse().Apply(worldPosition)
                             : worldPosition);
}

float Node::Rotation() const {
    return WorldMatrix().RotationDegrees();
}

Affine Node::LocalMatrix() const {
    if (linearDirty_) {
        // cos(0) is exactly 1, so untilted nodes (nearly all) skip both cosines
        // and get the very same matrix.
        const Vec2 tilt{euler_.y != 0.0f ? std::cos(euler_.y * kDegToRad) : 1.0f,
                        euler_.x != 0.0f ? std::cos(euler_.x * kDegToRad) : 1.0f};
        const Affine linear = Affine::Compose({}, euler_.z, scale_.Scaled(tilt));
        linear_[0] = linear.a;
        linear_[1] = linear.b;
        linear_[2] = linear.c;
        linear_[3] = linear.d;
        linearDirty_ = false;
    }
    const Vec2 position = LocalPosition();
    return {linear_[0], linear_[1], linear_[2], linear_[3], position.x, position.y};
}

const Affine& Node::WorldMatrix() const {
    if (worldDirty_) {
        worldMatrix_ = parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
        worldDirty_ = false;
    }
    return worldMatrix_;
}

void Node::MarkTransformDirty() {
    ++transformVersion_;
    if (worldDirty_) return;  // a dirty node's subtree is dirty already
    worldDirty_ = true;
    for (auto& child : children_) child->MarkTransformDirty();
}

// --- rect transform ------------------------------------------------------------------

RectTransform& Node::EnsureRect() {
    if (!hasRect_) {
        const Vec2 position = LocalPosition();
        rect_ = RectTransform{};
        hasRect_ = true;
        SetLocalPosition(position);
    }
    // Callers may change the rect through the returned reference; the cached sizes
    // and world matrices must not outlive that.
    ++layoutChanges_;
    MarkTransformDirty();
    return rect_;
}

void Node::SetRect(const RectTransform& rect) {
    rect_ = rect;
    hasRect_ = true;
    ++layoutChanges_;
    MarkTransformDirty();
}

Vec2 Node::AnchoredPosition() const {
    return hasRect_ ? rect_.anchoredPosition : localPosition_;
}

void Node::SetAnchoredPosition(Vec2 position) {
    // A move changes no size: only a node without a rect yet goes through
    // EnsureRect, which counts as a layout change.
    if (hasRect_) {
        rect_.anchoredPosition = position;
    } else {
        EnsureRect().anchoredPosition = position;
    }
    MarkTransformDirty();
}

Vec2 Node::SizeDelta() const {
    return hasRect_ ? rect_.sizeDelta : Vec2{};
}

void Node::SetSizeDelta(Vec2 size) {
    EnsureRect().sizeDelta = size;
    MarkTransformDirty();
}

void Node::SetAnchors(Vec2 anchorMin, Vec2 anchorMax) {
    RectTransform& rect = EnsureRect();
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    MarkTransformDirty();
}

void Node::SetPivot(Vec2 pivot) {
    EnsureRect().pivot = pivot;
    MarkTransformDirty();
}

Vec2 Node::Size() const {
    if (!hasRect_) return {};
    if (sizeCachedAt_ != layoutChanges_) {
        sizeCache_ = rect_.sizeDelta + (rect_.anchorMax - rect_.anchorMin).Scaled(ParentSize());
        sizeCachedAt_ = layoutChanges_;
    }
    return sizeCache_;
}

engine::Rect Node::LocalRect() const {
    const Vec2 size = Size();
    const Vec2 pivot = hasRect_ ? PlacedPivot() : Vec2{0.5f, 0.5f};
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

// --- layout direction ----------------------------------------------------------------

void Node::SetMirrorExempt(bool exempt) {
    if (mirrorExempt_ == exempt) return;
    mirrorExempt_ = exempt;
    // A root stands for the scene's direction itself and is never placed reflected.
    if (parent_) FollowParentDirection(parent_->mirrorsChildren_);
}

void Node::FollowParentDirection(bool parentMirrorsChildren) {
    const bool mirrored = parentMirrorsChildren && !mirrorExempt_;
    // Every node below already follows this one, so an unchanged node ends the walk.
    if (mirrored == mirrored_ && mirrored == mirrorsChildren_) return;
    mirrored_ = mirrored;
    mirrorsChildren_ = mirrored;
    ++layoutChanges_;
    MarkTransformDirty();
    for (auto& child : children_) child->FollowParentDirection(mirrored);
}

// --- components ----------------------------------------------------------------------

void Node::AddUpdaters(int delta) {
    for (Node* node = this; node; node = node->parent_) node->updatersBelow_ += delta;
}

void Component::SetStandingAside(bool aside) {
    if (standingAside_ == aside) return;
    const bool counted = CountsForUpdates();
    standingAside_ = aside;
    if (node_ && counted != CountsForUpdates()) node_->AddUpdaters(counted ? -1 : 1);
}

void Node::AttachComponent(Component& component) {
    component.node_ = this;
    component.OnAttach();
}

// --- destruction ---------------------------------------------------------------------

void Node::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    ++removalChanges_;
    if (Scene* scene = GetScene()) scene->QueueDestroy(*this);
}

}  // namespace engine
