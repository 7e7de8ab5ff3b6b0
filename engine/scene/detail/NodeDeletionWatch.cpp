#include "engine/scene/detail/NodeDeletionWatch.h"

#include <algorithm>
#include <vector>

namespace engine::detail {
namespace {

// Shared by nested watches (a component that updates another scene): deletions
// are recorded while any watch is open and forgotten when the last one closes.
// The count is a plain int so that nodes deleted during static destruction (a
// pool's staging node) never touch the list after it is gone.
int openWatches = 0;
bool sorted = true;

std::vector<const Node*>& Deleted() {
    static std::vector<const Node*> nodes;
    return nodes;
}

}  // namespace

// An inner watch also sees the outer one's records, which only skips nodes that
// are gone anyway.
NodeDeletionWatch::NodeDeletionWatch() {
    ++openWatches;
}

NodeDeletionWatch::~NodeDeletionWatch() {
    if (--openWatches == 0) {
        Deleted().clear();
        sorted = true;
    }
}

bool NodeDeletionWatch::WasDeleted(const Node* node) {
    std::vector<const Node*>& nodes = Deleted();
    if (nodes.empty()) return false;
    if (!sorted) {
        // Rare: something was deleted mid-walk. Keep the list sorted for the
        // lookups that follow, so deleting a large subtree stays cheap.
        std::sort(nodes.begin(), nodes.end());
        nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
        sorted = true;
    }
    return std::binary_search(nodes.begin(), nodes.end(), node);
}

void NodeDeletionWatch::NoteDeleted(const Node* node) {
    if (openWatches == 0) return;
    Deleted().push_back(node);
    sorted = false;
}

}  // namespace engine::detail
