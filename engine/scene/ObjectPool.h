// Keeps fish, money labels, combo labels and splash effects for reuse: an object
// given back is hidden, and the next Spawn of the same pool name shows it again
// instead of copying the template anew. One pool per name.
//
// The pool resets nothing: a reused object keeps the scale, rotation, colour and
// state it had, only its parent (and, when asked, its position) changes; callers
// reset what they need (a fish calls InitFishNormal). An object is free while it
// is hidden (not active itself) and in use while shown. A hidden object stays
// where it is until a Spawn would take it from there, or enough objects were
// hidden: then every object hidden since moves onto a shelf in one pass, a hidden
// child of the object's parent at its origin, so world and local transforms stay
// as they were. The busy layers then hold only what is
// shown, and showing or hiding an object costs the same in a layer of thousands.
// The objects belong to the scene tree they were put in; the pool only keeps
// handles, so objects deleted with their scene simply drop out of it. Main
// thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/PointerMap.h"
#include "engine/scene/Node.h"

namespace engine {

class ObjectPool {
  public:
    // The one pool of the program, made on first use.
    static ObjectPool& Instance();

    ObjectPool();
    ~ObjectPool();
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // An object of `prefab` from the pool `name`, shown, under `parent` keeping its
    // world position: the last free object in creation order, else a deep copy of
    // the template placed where the template is.
    engine::NodeHandle Spawn(const engine::Node& prefab, const std::string& name,
                             engine::Node& parent);
    // As above, but placed at `position`'s world position before it goes under
    // `parent`.
    engine::NodeHandle Spawn(const engine::Node& prefab, const std::string& name,
                             engine::Node& parent, const engine::Node& position);
    // As above, with the template found by the resource loader under `name`. Empty
    // when a copy is needed and no loader knows the name.
    engine::NodeHandle Spawn(const std::string& name, const engine::Node& position,
                             engine::Node& parent);

    // Hides the object if a pool holds it and it is shown; it stays under its parent
    // where it is until a later Spawn puts it on the parent's shelf. Objects the
    // pool never made are not touched. Safe while the parent's children are walked.
    void Unspawn(const engine::Node& object);
    void Unspawn(const engine::NodeHandle& object);

    // Destroys every object of the pool, in use or not, and removes the pool; its
    // name stays in Names() until Clear.
    void ClearPool(const std::string& name);
    // ClearPool for every name, then forgets the names and removes the shelves.
    void Clear();

    // Finds a template by resource name for the Spawn without a template; the
    // template must outlive the call.
    using ResourceLoader = std::function<const engine::Node*(std::string_view name)>;
    void SetResourceLoader(ResourceLoader loader) { loader_ = std::move(loader); }

    // Pool names in the order the pools were made; a pool made again after
    // ClearPool is listed again.
    const std::vector<std::string>& Names() const { return names_; }
    bool HasPool(const std::string& name) const { return pools_.count(name) != 0; }
    // The pool's living objects in creation order, in use or free.
    std::vector<engine::NodeHandle> Objects(const std::string& name) const;
    // Whether some pool holds the object.
    bool Holds(const engine::Node& object) const;
    // Whether the node is a shelf the pool keeps hidden objects on.
    bool IsShelf(const engine::Node& node) const;

    // Name of the shelf node under a layer.
    static constexpr const char* kShelfName = "pooledObjects";

  private:
    struct Entry {
        engine::NodeHandle handle;
        const engine::Node* key;  // for the index only; never dereferenced
    };
    // One pool's objects in creation order, and a bit per object that is set while
    // it is free (hidden). The bits let Spawn find the last free object by scanning
    // words from the top instead of walking every object in use. They are exact as
    // long as only the pool shows and hides its objects; any other SetActive of a
    // pooled object marks them stale, and the next Spawn rebuilds them first.
    struct Pool {
        std::vector<Entry> entries;
        std::vector<std::uint64_t> freeBits;
        bool stale = false;
    };
    struct Record {
        engine::NodeHandle handle;
        Pool* pool = nullptr;
        std::size_t slot = 0;  // index in pool->entries
    };

    engine::NodeHandle Take(const engine::Node* prefab, const std::string& name,
                            engine::Node& parent, const engine::Node* position);
    // The last free object of the pool and its slot in pool.entries, or nullptr.
    engine::Node* LastFree(Pool& pool, std::size_t& foundSlot);
    // Drops deleted objects and reads every object's shown flag anew.
    void Rebuild(Pool& pool);
    void SetFree(Pool& pool, std::size_t slot, bool free);
    // Shows or hides one of our objects, keeping the bits trusted when nobody
    // else changed a flag since we last looked.
    void SetShown(engine::Node& node, bool shown);
    void CheckForeignChanges();
    void Forget(const Entry& entry);
    // The shelf under `layer`, made (hidden, at the layer's origin) when missing.
    engine::Node& ShelfOf(engine::Node& layer);
    // Moves the objects hidden since the last call onto their parents' shelves.
    void ShelveHidden();
    // Puts a taken object under `parent`, keeping its world position.
    void MoveUnder(engine::Node& object, engine::Node& parent);

    std::unordered_map<std::string, Pool> pools_;
    std::vector<std::string> names_;
    // Object -> its pool and place, so Unspawn does not walk every list.
    engine::PointerMap<const engine::Node*, Record> index_;
    // Node::WatchedActivityChanges() as far as the bits account for it (our objects
    // are watched nodes).
    std::uint64_t knownChanges_ = 0;
    // Layers that may hold objects hidden since the last ShelveHidden.
    std::vector<engine::NodeHandle> toShelve_;
    std::size_t hiddenSinceShelving_ = 0;
    static constexpr std::size_t kShelveBatch = 256;
    // Layer -> its shelf; the layer handle tells a reused address from the layer.
    struct Shelf {
        engine::NodeHandle layer;
        engine::NodeHandle shelf;
    };
    std::unordered_map<const engine::Node*, Shelf> shelves_;
    // Identity-transform root that new copies of detached templates start under.
    std::unique_ptr<engine::Node> staging_;
    ResourceLoader loader_;
};

}  // namespace engine
