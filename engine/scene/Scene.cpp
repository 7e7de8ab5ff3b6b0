#include "engine/scene/Scene.h"

#include "engine/scene/detail/NodeDeletionWatch.h"

namespace engine {
namespace {

// Called only for nodes with something below that may update.
void CollectUpdates(Node& node, std::vector<std::pair<Node*, Component*>>& out) {
    if (!node.IsActiveSelf() || node.IsDestroyed()) return;
    for (const auto& component : node.Components()) {
        if (component->WantsUpdate()) out.emplace_back(&node, component.get());
    }
    // Whole layers of pooled fish and hundreds of rising labels hold nothing that
    // updates: they are passed over here, without a call each.
    for (const auto& child : node.Children()) {
        if (child->UpdatingComponentsBelow() != 0) CollectUpdates(*child, out);
    }
}

bool StillHas(const Node& node, const Component* component) {
    for (const auto& owned : node.Components()) {
        if (owned.get() == component) return true;
    }
    return false;
}

}  // namespace

Scene::Scene() : root_(std::make_unique<Node>("Canvas")) {
    root_->scene_ = this;
    RectTransform rect;
    rect.anchorMin = {0, 0};
    rect.anchorMax = {0, 0};
    rect.pivot = {0, 0};
    rect.sizeDelta = {kCanvasWidth, kCanvasHeight};
    root_->SetRect(rect);
}

Scene::~Scene() = default;

void Scene::SetRightToLeft(bool rightToLeft) {
    if (root_->mirrorsChildren_ == rightToLeft) return;
    root_->mirrorsChildren_ = rightToLeft;
    for (const auto& child : root_->Children()) child->FollowParentDirection(rightToLeft);
}

void Scene::Update(const FrameTime& frame) {
    updateList_.clear();
    if (root_->UpdatingComponentsBelow() != 0) CollectUpdates(*root_, updateList_);
    // Raw pointers, not handles: a handle per entry costs an atomic reference count
    // twice per component per frame. Nodes deleted by a callback earlier in the
    // walk are caught by the watch instead.
    detail::NodeDeletionWatch deletions;
    // Until a callback shows, hides, destroys, detaches or strips anything, what
    // was collected still holds: no walk up the parents per component.
    const std::uint64_t activity = Node::ActivityChanges();
    const std::uint64_t removals = Node::RemovalChanges();
    for (auto& [node, component] : updateList_) {
        const bool unchanged =
            Node::ActivityChanges() == activity && Node::RemovalChanges() == removals;
        if (!unchanged) {
            // A callback earlier in the walk may have deleted, destroyed, hidden or
            // stripped it.
            if (deletions.WasDeleted(node)) continue;
            if (!node->IsActiveInHierarchy() || !StillHas(*node, component)) continue;
        }
        component->Update(frame);
    }
}

void Scene::EndFrame() {
    // Deleting may run callbacks that destroy more nodes; loop until quiet.
    while (!pendingDestroy_.empty()) {
        std::vector<NodeHandle> batch;
        batch.swap(pendingDestroy_);
        for (NodeHandle& handle : batch) {
            Node* node = handle.Get();
            if (!node || node == root_.get()) continue;
            std::unique_ptr<Node> owned = node->Detach();
            owned.reset();
        }
    }
}

}  // namespace engine
