// Every attached collider of the program, in reusable slots. An id is a serial
// number (creation order, never reused) above the slot index, so a contact can
// refer to a collider by id, find out cheaply that it is gone, and contacts sort
// in the order the colliders were attached. Internal to engine/physics.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class Collider;
}

namespace engine::detail {

class ColliderRegistry {
  public:
    static ColliderRegistry& Instance();

    // Returns the new collider's id (never 0).
    std::uint64_t Add(Collider& collider);
    void Remove(std::uint64_t id);
    // The collider with that id, or nullptr when it was removed.
    Collider* Find(std::uint64_t id) const;

    struct Slot {
        Collider* collider = nullptr;
        std::uint64_t id = 0;
        std::uint64_t gatheredStamp = 0;  // last world step that saw it live
    };
    std::vector<Slot>& Slots() { return slots_; }

    static constexpr int kSlotBits = 24;  // 16 million colliders at once
    static std::uint32_t SlotOf(std::uint64_t id) {
        return static_cast<std::uint32_t>(id & ((1u << kSlotBits) - 1));
    }

  private:
    std::vector<Slot> slots_;
    std::uint64_t serial_ = 0;
    std::vector<std::uint32_t> free_;
};

}  // namespace engine::detail
