#include "engine/physics/detail/ColliderRegistry.h"

#include <memory>

namespace engine::detail {

ColliderRegistry& ColliderRegistry::Instance() {
    // Never destroyed: a collider kept in a static (a template, the pool's objects)
    // may be torn down after every other static, and still unregisters here.
    static ColliderRegistry* const registry = std::make_unique<ColliderRegistry>().release();
    return *registry;
}

std::uint64_t ColliderRegistry::Add(Collider& collider) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.collider = &collider;
    slot.id = (++serial_ << kSlotBits) | index;
    slot.gatheredStamp = 0;
    return slot.id;
}

void ColliderRegistry::Remove(std::uint64_t id) {
    const std::uint32_t index = SlotOf(id);
    if (index >= slots_.size() || Find(id) == nullptr) return;
    Slot& slot = slots_[index];
    slot.collider = nullptr;
    slot.id = 0;
    free_.push_back(index);
}

Collider* ColliderRegistry::Find(std::uint64_t id) const {
    const std::uint32_t index = SlotOf(id);
    if (index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[index];
    return id != 0 && slot.id == id ? slot.collider : nullptr;
}

}  // namespace engine::detail
