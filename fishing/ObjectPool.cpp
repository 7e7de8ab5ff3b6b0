#include "fishing/ObjectPool.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Clone.h"

namespace fishing {

using engine::Node;
using engine::NodeHandle;

ObjectPool& ObjectPool::Instance() {
    static ObjectPool pool;
    return pool;
}

ObjectPool::ObjectPool() : staging_(std::make_unique<Node>("ObjectPoolStaging")) {}

ObjectPool::~ObjectPool() = default;

NodeHandle ObjectPool::Spawn(const Node& prefab, const std::string& name, Node& parent) {
    return Take(&prefab, name, parent, nullptr);
}

NodeHandle ObjectPool::Spawn(const Node& prefab, const std::string& name, Node& parent,
                             const Node& position) {
    return Take(&prefab, name, parent, &position);
}

NodeHandle ObjectPool::Spawn(const std::string& name, const Node& position, Node& parent) {
    return Take(nullptr, name, parent, &position);
}

Node* ObjectPool::LastFree(List& list) {
    // The last hidden object in creation order is the first one met from the back.
    // Objects deleted elsewhere (with their scene, or by a caller) are dropped here;
    // ones marked for deletion at the end of the frame are passed over.
    Node* found = nullptr;
    bool sawDead = false;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        Node* node = it->handle.Get();
        if (!node) {
            sawDead = true;
            continue;
        }
        if (!node->IsActiveSelf() && !node->IsDestroyed()) {
            found = node;
            break;
        }
    }
    if (sawDead) {
        std::erase_if(list, [this](const Entry& entry) {
            if (entry.handle) return false;
            Forget(entry);
            return true;
        });
    }
    return found;
}

void ObjectPool::Forget(const Entry& entry) {
    const auto it = index_.find(entry.key);
    // The address may belong to a newer object by now; only drop our own record.
    if (it != index_.end() && it->second.first == entry.handle) index_.erase(it);
}

NodeHandle ObjectPool::Take(const Node* prefab, const std::string& name, Node& parent,
                            const Node* position) {
    auto [poolIt, created] = pools_.try_emplace(name);
    if (created) names_.push_back(name);
    List& list = poolIt->second;

    Node* object = LastFree(list);
    if (!object) {
        if (!prefab && loader_) prefab = loader_(name);
        if (!prefab) {
            engine::LogWarning("ObjectPool: no template for \"" + name + "\"");
            return {};
        }
        // Start the copy where the template is: under the template's parent, or for
        // a detached template under an untransformed root, so its world transform
        // is the template's own.
        Node* holder = prefab->Parent() ? prefab->Parent() : staging_.get();
        object = &holder->AddChild(engine::Clone(*prefab));
        list.push_back({object->Handle(), object});
        index_[object] = {object->Handle(), name};
    }
    object->SetActive(true);
    if (position) object->SetPosition(position->Position());
    object->SetParent(parent, true);
    return object->Handle();
}

void ObjectPool::Unspawn(const Node& object) {
    const auto it = index_.find(&object);
    if (it == index_.end()) return;
    Node* node = it->second.first.Get();
    if (node != &object) return;  // a stale record for a reused address
    if (node->IsActiveSelf()) node->SetActive(false);
}

void ObjectPool::Unspawn(const NodeHandle& object) {
    if (const Node* node = object.Get()) Unspawn(*node);
}

void ObjectPool::ClearPool(const std::string& name) {
    const auto it = pools_.find(name);
    if (it == pools_.end()) return;
    List list = std::move(it->second);
    pools_.erase(it);
    for (const Entry& entry : list) {
        Forget(entry);
        Node* node = entry.handle.Get();
        if (!node) continue;
        if (node->GetScene()) {
            node->Destroy();  // deleted at the end of the frame
        } else {
            node->Detach().reset();  // outside a scene nobody would delete it later
        }
    }
}

void ObjectPool::Clear() {
    const std::vector<std::string> names = names_;
    for (const std::string& name : names) ClearPool(name);
    names_.clear();
}

std::vector<NodeHandle> ObjectPool::Objects(const std::string& name) const {
    std::vector<NodeHandle> result;
    const auto it = pools_.find(name);
    if (it == pools_.end()) return result;
    for (const Entry& entry : it->second) {
        if (entry.handle) result.push_back(entry.handle);
    }
    return result;
}

bool ObjectPool::Holds(const Node& object) const {
    const auto it = index_.find(&object);
    return it != index_.end() && it->second.first.Get() == &object;
}

}  // namespace fishing
