#pragma once
// Storage behind generational ids (physics bodies and shapes, GPU meshes and textures):
// values in stable slots, each slot with a generation that moves on when its value is
// removed, so a stale id never finds the slot's next value. Slot indices stay valid while the
// value lives, which lets library objects carry them as user data. `Id` is any struct with
// uint32_t `index` and `generation`, generation 0 meaning "no object".
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace cb {

template <class T, class Id> class SlotMap {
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
        slot.value.emplace(std::move(value));
        return Id{index, slot.generation};
    }

    // Hands the value back so the caller can release what it owns; nullopt for a stale id.
    std::optional<T> remove(Id id) {
        if (!get(id)) return std::nullopt;
        Slot& slot = slots_[id.index];
        std::optional<T> out = std::move(slot.value);
        slot.value.reset();
        slot.generation = slot.generation == UINT32_MAX ? 1 : slot.generation + 1;
        free_.push_back(id.index);
        return out;
    }
    void erase(Id id) { remove(id); }

    T* get(Id id) {
        if (id.index >= slots_.size()) return nullptr;
        Slot& slot = slots_[id.index];
        return slot.value && slot.generation == id.generation ? &*slot.value : nullptr;
    }
    const T* get(Id id) const { return const_cast<SlotMap*>(this)->get(id); }

    // The value in a slot known to be live (a slot the libraries carry as user data, or an
    // id just checked or just made).
    T& operator[](uint32_t index) { return *slots_[index].value; }
    const T& operator[](uint32_t index) const { return *slots_[index].value; }

    // The live value in a slot, whatever its generation, or nullptr.
    T* atIndex(uint32_t index) {
        return index < slots_.size() && slots_[index].value ? &*slots_[index].value : nullptr;
    }
    const T* atIndex(uint32_t index) const { return const_cast<SlotMap*>(this)->atIndex(index); }
    Id idAt(uint32_t index) const { return atIndex(index) ? Id{index, slots_[index].generation} : Id{}; }

    // Visits (id, value) of every live value in slot order.
    template <class F> void forEach(F&& visit) {
        for (uint32_t i = 0; i < slots_.size(); ++i)
            if (slots_[i].value) visit(Id{i, slots_[i].generation}, *slots_[i].value);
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
