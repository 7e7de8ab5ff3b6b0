#include "engine/scene/Scene.h"

namespace engine {
namespace {

void CollectUpdates(Node& node, std::vector<std::pair<NodeHandle, Component*>>& out) {
    if (!node.IsActiveSelf() || node.IsDestroyed()) return;
    for (const auto& component : node.Components()) {
        if (component->WantsUpdate()) out.emplace_back(node.Handle(), component.get());
    }
    for (const auto& child : node.Children()) CollectUpdates(*child, out);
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

void Scene::Update(const FrameTime& frame) {
    updateList_.clear();
    CollectUpdates(*root_, updateList_);
    for (auto& [handle, component] : updateList_) {
        Node* node = handle.Get();
        // A callback earlier in the walk may have destroyed, hidden or stripped it.
        if (!node || !node->IsActiveInHierarchy() || !StillHas(*node, component)) continue;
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
