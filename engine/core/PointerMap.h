// A hash map from pointers to values, kept in one array: open addressing with
// linear probing, and removal by shifting the followers back (no tombstones). For
// indexes over thousands of nodes asked many times a frame, where a node-based
// map costs a division per hash and a cache miss or two per lookup.
//
// The null pointer is not a key. Pointers to values stay good only until the next
// insertion or removal. Main thread only, like everything that uses it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

template <class Key, class Value>
class PointerMap {
    static_assert(std::is_pointer_v<Key>, "keys are pointers");

  public:
    // The value of `key`, or nullptr.
    Value* Find(Key key) {
        if (size_ == 0 || key == nullptr) return nullptr;
        for (std::size_t i = Home(key);; i = (i + 1) & mask_) {
            if (slots_[i].key == key) return &slots_[i].value;
            if (slots_[i].key == nullptr) return nullptr;
        }
    }
    const Value* Find(Key key) const { return const_cast<PointerMap*>(this)->Find(key); }
    bool Contains(Key key) const { return Find(key) != nullptr; }

    // The value of `key`, made value-initialised when missing. `key` must not be null.
    Value& operator[](Key key) {
        if (Value* found = Find(key)) return *found;
        if ((size_ + 1) * 2 > slots_.size()) Grow();
        std::size_t i = Home(key);
        while (slots_[i].key != nullptr) i = (i + 1) & mask_;
        slots_[i].key = key;
        slots_[i].value = Value{};
        ++size_;
        return slots_[i].value;
    }

    // Removes `key`; false when it was not there.
    bool Erase(Key key) {
        if (size_ == 0 || key == nullptr) return false;
        std::size_t hole = Home(key);
        while (slots_[hole].key != key) {
            if (slots_[hole].key == nullptr) return false;
            hole = (hole + 1) & mask_;
        }
        // Every follower in the run that may sit in the hole moves back into it,
        // so no lookup ever meets an empty slot before its key.
        for (std::size_t next = (hole + 1) & mask_; slots_[next].key != nullptr;
             next = (next + 1) & mask_) {
            const std::size_t home = Home(slots_[next].key);
            const bool staysPut =
                hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
            if (staysPut) continue;
            slots_[hole] = std::move(slots_[next]);
            hole = next;
        }
        slots_[hole] = Slot{};
        --size_;
        return true;
    }

    std::size_t Size() const { return size_; }
    void Clear() {
        slots_.clear();
        size_ = 0;
        mask_ = 0;
        shift_ = 64;
    }

  private:
    struct Slot {
        Key key = nullptr;
        Value value{};
    };

    // Fibonacci hashing: the top bits of the pointer times 2^64 / golden ratio, so
    // nodes allocated at regular strides spread over the table.
    std::size_t Home(Key key) const {
        const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
        return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> shift_);
    }

    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        const std::size_t capacity = old.empty() ? 16 : old.size() * 2;
        slots_.assign(capacity, Slot{});
        mask_ = capacity - 1;
        shift_ = 64;
        for (std::size_t c = capacity; c > 1; c >>= 1) --shift_;
        for (Slot& slot : old) {
            if (slot.key == nullptr) continue;
            std::size_t i = Home(slot.key);
            while (slots_[i].key != nullptr) i = (i + 1) & mask_;
            slots_[i] = std::move(slot);
        }
    }

    std::vector<Slot> slots_;
    std::size_t size_ = 0;
    std::size_t mask_ = 0;
    int shift_ = 64;
};

}  // namespace engine
