#pragma once
// Slot storage behind RenderId handles: O(1) lookup, slots reused, and a generation per
// slot so that a handle to a destroyed object never finds its successor.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace cb {

template <class Id, class T> class HandlePool {
public:
    Id insert(T value) {
        uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = uint32_t(slots_.size());
            slots_.push_back({});
        }
        Slot& slot = slots_[index];
        slot.value = std::move(value);
        return {index, slot.generation};
    }

    // nullptr for an invalid, stale or destroyed handle.
    T* get(Id id) {
        if (id.index >= slots_.size()) return nullptr;
        Slot& slot = slots_[id.index];
        return slot.value && slot.generation == id.generation ? &*slot.value : nullptr;
    }
    const T* get(Id id) const { return const_cast<HandlePool*>(this)->get(id); }

    // Hands the value back so the caller can release what it owns; nullopt for a stale handle.
    std::optional<T> remove(Id id) {
        if (!get(id)) return std::nullopt;
        Slot& slot = slots_[id.index];
        std::optional<T> out = std::move(slot.value);
        slot.value.reset();
        slot.generation = slot.generation == UINT32_MAX ? 1 : slot.generation + 1;
        free_.push_back(id.index);
        return out;
    }

    template <class F> void forEach(F&& visit) {
        for (Slot& slot : slots_)
            if (slot.value) visit(*slot.value);
    }

    size_t size() const { return slots_.size() - free_.size(); }

private:
    struct Slot {
        std::optional<T> value;
        uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

} // namespace cb
