/*
 * Finds keys by linear probing in a power-of-two array kept at most half full, so every probe ends
 * at the key or an empty slot.
 */
#include "platform/slicing/EdgeKeyTable.h"

#include <bit>

namespace cb {

namespace {
size_t mix(uint64_t key) {
    // Slots come from the low bits, so the key's upper half is folded down into them first.
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdull;
    key ^= key >> 33;
    return size_t(key);
}
} // namespace

void EdgeKeyTable::reset(size_t expectedEntries) {
    const size_t capacity = std::bit_ceil(expectedEntries * 2 + 16);
    keys_.assign(capacity, kEmpty);
    // Stale values may stay, as one is read only where its key matches.
    values_.resize(capacity);
    count_ = 0;
}

size_t EdgeKeyTable::slotOf(uint64_t key) const {
    const size_t mask = keys_.size() - 1;
    size_t slot = mix(key) & mask;
    while (keys_[slot] != kEmpty && keys_[slot] != key) slot = (slot + 1) & mask;
    return slot;
}

uint32_t EdgeKeyTable::findOrInsert(uint64_t key, uint32_t value) {
    if (keys_.empty() || (count_ + 1) * 2 > keys_.size()) grow();
    const size_t slot = slotOf(key);
    if (keys_[slot] == key) return values_[slot];
    keys_[slot] = key;
    values_[slot] = value;
    ++count_;
    return kMissing;
}

void EdgeKeyTable::grow() {
    std::vector<uint64_t> oldKeys;
    std::vector<uint32_t> oldValues;
    oldKeys.swap(keys_);
    oldValues.swap(values_);
    // 16 slots become bit_ceil(48) = 64, so the reinserts below never grow it again.
    reset(oldKeys.size());
    for (size_t i = 0; i < oldKeys.size(); ++i)
        if (oldKeys[i] != kEmpty) findOrInsert(oldKeys[i], oldValues[i]);
}

} // namespace cb
