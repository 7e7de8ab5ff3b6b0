#include "engine/scene/ObjectPool.h"

#include <algorithm>
#include <bit>

#include "engine/core/Log.h"
#include "engine/scene/Clone.h"

namespace engine {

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

void ObjectPool::CheckForeignChanges() {
    if (Node::WatchedActivityChanges() == knownChanges_) return;
    // Someone else showed or hid one of ours (or of another pool's).
    for (auto& [name, pool] : pools_) pool.stale = true;
    knownChanges_ = Node::WatchedActivityChanges();
}

void ObjectPool::SetShown(Node& node, bool shown) {
    CheckForeignChanges();
    node.SetActive(shown);
    knownChanges_ = Node::WatchedActivityChanges();
}

void ObjectPool::SetFree(Pool& pool, std::size_t slot, bool free) {
    const std::size_t word = slot / 64;
    if (pool.freeBits.size() <= word) pool.freeBits.resize(word + 1, 0);
    const std::uint64_t bit = std::uint64_t{1} << (slot % 64);
    if (free) {
        pool.freeBits[word] |= bit;
    } else {
        pool.freeBits[word] &= ~bit;
    }
}

void ObjectPool::Rebuild(Pool& pool) {
    // Objects deleted elsewhere (with their scene, or by a caller) drop out here.
    std::erase_if(pool.entries, [this](const Entry& entry) {
        if (entry.handle) return false;
        Forget(entry);
        return true;
    });
    pool.freeBits.assign((pool.entries.size() + 63) / 64, 0);
    for (std::size_t slot = 0; slot < pool.entries.size(); ++slot) {
        const Node* node = pool.entries[slot].handle.Get();
        index_[pool.entries[slot].key].slot = slot;
        if (!node->IsActiveSelf() && !node->IsDestroyed()) SetFree(pool, slot, true);
    }
    pool.stale = false;
}

Node* ObjectPool::LastFree(Pool& pool, std::size_t& foundSlot) {
    CheckForeignChanges();
    if (pool.stale) Rebuild(pool);
    // The last hidden object in creation order is the highest free bit. Ones marked
    // for deletion at the end of the frame, or deleted already, are passed over.
    bool sawDead = false;
    Node* found = nullptr;
    for (std::size_t word = pool.freeBits.size(); word-- > 0 && !found;) {
        while (pool.freeBits[word] != 0) {
            const int top = 63 - std::countl_zero(pool.freeBits[word]);
            const std::size_t slot = word * 64 + static_cast<std::size_t>(top);
            Node* node = pool.entries[slot].handle.Get();
            if (node && !node->IsActiveSelf() && !node->IsDestroyed()) {
                found = node;
                foundSlot = slot;
                break;
            }
            sawDead = sawDead || !node;
            SetFree(pool, slot, false);
        }
    }
    if (sawDead) {
        const engine::NodeHandle keep = found ? found->Handle() : engine::NodeHandle{};
        Rebuild(pool);
        found = keep.Get();
        // Rebuild renumbered the slots.
        if (found) foundSlot = index_[found].slot;
    }
    return found;
}

void ObjectPool::Forget(const Entry& entry) {
    const Record* record = index_.Find(entry.key);
    // The address may belong to a newer object by now; only drop our own record.
    if (record && record->handle == entry.handle) index_.Erase(entry.key);
}

NodeHandle ObjectPool::Take(const Node* prefab, const std::string& name, Node& parent,
                            const Node* position) {
    auto [poolIt, created] = pools_.try_emplace(name);
    if (created) names_.push_back(name);
    Pool& pool = poolIt->second;

    // Shelving is one pass over a layer: done when the object handed out would
    // otherwise be taken out of a busy layer, or once enough objects wait, so a
    // frame of catches pays for a few passes instead of one per catch.
    if (hiddenSinceShelving_ >= kShelveBatch) ShelveHidden();
    std::size_t slot = 0;
    Node* object = LastFree(pool, slot);
    if (object && object->Parent() && !IsShelf(*object->Parent()) && !toShelve_.empty()) {
        ShelveHidden();
    }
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
        object->SetActivityWatched(true);
        pool.entries.push_back({object->Handle(), object});
        index_[object] = {object->Handle(), &pool, pool.entries.size() - 1};
        SetFree(pool, pool.entries.size() - 1, false);
    } else {
        SetFree(pool, slot, false);
    }
    SetShown(*object, true);
    if (position) object->SetPosition(position->Position());
    MoveUnder(*object, parent);
    return object->Handle();
}

void ObjectPool::MoveUnder(Node& object, Node& parent) {
    Node* from = object.Parent();
    if (from && from->Parent() == &parent && IsShelf(*from)) {
        // The shelf sits at the layer's origin: the local transform is the same
        // under either, and is kept exactly rather than recomputed.
        parent.AddChild(object.Detach());
        return;
    }
    object.SetParent(parent, true);
}

bool ObjectPool::IsShelf(const Node& node) const {
    const Node* layer = node.Parent();
    if (!layer) return false;
    const auto it = shelves_.find(layer);
    return it != shelves_.end() && it->second.layer.Get() == layer &&
           it->second.shelf.Get() == &node;
}

Node& ObjectPool::ShelfOf(Node& layer) {
    Shelf& entry = shelves_[&layer];
    Node* shelf = entry.shelf.Get();
    if (entry.layer.Get() != &layer || !shelf || shelf->Parent() != &layer ||
        shelf->IsDestroyed()) {
        shelf = &layer.CreateChild(kShelfName);
        shelf->SetChildOrderFree(true);
        // Shown-flag changes of our own: the free bits stay trusted.
        SetShown(*shelf, false);
        entry = {layer.Handle(), shelf->Handle()};
    }
    return *shelf;
}

void ObjectPool::ShelveHidden() {
    hiddenSinceShelving_ = 0;
    if (toShelve_.empty()) return;
    std::vector<NodeHandle> layers;
    layers.swap(toShelve_);
    for (const NodeHandle& handle : layers) {
        Node* layer = handle.Get();
        if (!layer || layer->IsDestroyed() || IsShelf(*layer)) continue;
        Node& shelf = ShelfOf(*layer);
        layer->MoveChildrenTo(shelf, [this, &shelf](const Node& child) {
            return &child != &shelf && !child.IsActiveSelf() && !child.IsDestroyed() &&
                   Holds(child);
        });
    }
}

void ObjectPool::Unspawn(const Node& object) {
    const Record* record = index_.Find(&object);
    if (!record) return;
    Node* node = record->handle.Get();
    if (node != &object) return;  // a stale record for a reused address
    if (!node->IsActiveSelf()) return;
    SetShown(*node, false);
    Pool& pool = *record->pool;
    if (!pool.stale) SetFree(pool, record->slot, !node->IsDestroyed());
    // Shelved at the next Spawn, never here: callers hide objects while they
    // walk the layer's children.
    Node* layer = node->Parent();
    if (!layer || IsShelf(*layer)) return;
    ++hiddenSinceShelving_;
    if (std::none_of(toShelve_.begin(), toShelve_.end(),
                     [layer](const NodeHandle& h) { return h.Get() == layer; })) {
        toShelve_.push_back(layer->Handle());
    }
}

void ObjectPool::Unspawn(const NodeHandle& object) {
    if (const Node* node = object.Get()) Unspawn(*node);
}

void ObjectPool::ClearPool(const std::string& name) {
    const auto it = pools_.find(name);
    if (it == pools_.end()) return;
    const std::vector<Entry> list = std::move(it->second.entries);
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
    toShelve_.clear();
    // The shelves are the pool's own, and empty now.
    for (auto& [layer, entry] : shelves_) {
        Node* shelf = entry.shelf.Get();
        if (!shelf || entry.layer.Get() != layer || shelf->Parent() != layer) continue;
        if (shelf->GetScene()) {
            shelf->Destroy();
        } else {
            shelf->Detach().reset();
        }
    }
    shelves_.clear();
}

std::vector<NodeHandle> ObjectPool::Objects(const std::string& name) const {
    std::vector<NodeHandle> result;
    const auto it = pools_.find(name);
    if (it == pools_.end()) return result;
    for (const Entry& entry : it->second.entries) {
        if (entry.handle) result.push_back(entry.handle);
    }
    return result;
}

bool ObjectPool::Holds(const Node& object) const {
    const Record* record = index_.Find(&object);
    return record && record->handle.Get() == &object;
}

}  // namespace engine
