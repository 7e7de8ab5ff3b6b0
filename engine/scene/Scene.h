// A scene: the tree under one canvas root, the per-frame component update and the
// one documented point where destroyed nodes are deleted (EndFrame).
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/time/Time.h"

namespace engine {

inline constexpr float kCanvasWidth = 1080.0f;
inline constexpr float kCanvasHeight = 1920.0f;

class Scene {
  public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The canvas root: a rect of 1080 x 1920 canvas units with its pivot at the
    // bottom-left, so world coordinates are canvas coordinates (y up).
    Node& Root() { return *root_; }
    const Node& Root() const { return *root_; }

    // Lays the scene out right to left (mirrored, see Node::IsMirrored) or back as it
    // was laid out. Nodes added later follow the scene's direction.
    void SetRightToLeft(bool rightToLeft);
    bool IsRightToLeft() const { return root_->mirrorsChildren_; }

    // Finds a node by its path from the root ("uiTop/moneyText"); nullptr if absent.
    Node* Find(std::string_view path) const { return root_->Find(path); }

    // Calls Update on every component that wants it, on nodes active in the
    // hierarchy, in tree order. Nodes added or moved during the walk are picked up
    // next frame; nodes destroyed during the walk are skipped.
    void Update(const FrameTime& frame);

    // Deletes every node destroyed since the last call. Call once at the end of a frame.
    void EndFrame();

    // Number of nodes waiting for EndFrame.
    std::size_t PendingDestroyCount() const { return pendingDestroy_.size(); }

    // Per-scene systems (tween runner, physics world, ...) that components reach
    // through their node's scene. The scene does not own them; nullptr clears.
    template <class T>
    void SetService(T* service) {
        const ComponentTypeId id = ComponentTypeId::Of<T>();
        for (auto& entry : services_) {
            if (entry.first == id) {
                entry.second = service;
                return;
            }
        }
        services_.emplace_back(id, service);
    }
    template <class T>
    T* GetService() const {
        const ComponentTypeId id = ComponentTypeId::Of<T>();
        for (const auto& entry : services_) {
            if (entry.first == id) return static_cast<T*>(entry.second);
        }
        return nullptr;
    }

  private:
    friend class Node;
    void QueueDestroy(Node& node) { pendingDestroy_.push_back(node.Handle()); }

    std::unique_ptr<Node> root_;
    std::vector<NodeHandle> pendingDestroy_;
    std::vector<std::pair<Node*, Component*>> updateList_;  // reused each frame
    std::vector<std::pair<ComponentTypeId, void*>> services_;
};

}  // namespace engine
