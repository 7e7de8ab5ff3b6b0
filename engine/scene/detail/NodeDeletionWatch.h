// Internal: lets a walk over raw node pointers (Scene::Update's list of components
// to update) tell which of its nodes were deleted while it ran, without holding a
// handle (a shared reference count) per node. Not for use outside engine/scene.
//
// Nodes are normally deleted only in Scene::EndFrame, so the list of deletions
// stays empty and each check costs one comparison. A callback that detaches and
// deletes a node at once still gets it skipped. Main thread only.
#pragma once

namespace engine {

class Node;

namespace detail {

class NodeDeletionWatch {
  public:
    NodeDeletionWatch();
    ~NodeDeletionWatch();
    NodeDeletionWatch(const NodeDeletionWatch&) = delete;
    NodeDeletionWatch& operator=(const NodeDeletionWatch&) = delete;

    // Whether the node at this address was deleted since the watch began. A new
    // node made at the same address afterwards still counts as deleted, which is
    // what a walk that snapshotted the old one wants.
    bool WasDeleted(const Node* node);

    // Called by ~Node.
    static void NoteDeleted(const Node* node);
};

}  // namespace detail
}  // namespace engine
