/*
 * Welds points through a hash table with linear probing. points_ keeps the distinct positions in
 * id order and slots_ keeps ids into it, so growth rebuilds only slots_ and ids hold until
 * reset(). Probing needs a power-of-two capacity for the mask and a free slot to stop at.
 */
#include "platform/slicing/PointWelder.h"

#include <bit>

namespace cb {

namespace {
size_t hashOf(Vec3 p) {
    uint64_t h = std::bit_cast<uint32_t>(p.x) * 0x9e3779b97f4a7c15ull;
    h ^= std::bit_cast<uint32_t>(p.y) * 0xc2b2ae3d27d4eb4full;
    h ^= std::bit_cast<uint32_t>(p.z) * 0x165667b19e3779f9ull;
    h ^= h >> 29;
    return size_t(h);
}
} // namespace

void PointWelder::reset(size_t expectedPoints) {
    points_.clear();
    rehash(std::bit_ceil(expectedPoints * 2 + 16));
}

void PointWelder::rehash(size_t capacity) {
    slots_.assign(capacity, kEmpty);
    const size_t mask = capacity - 1;
    for (uint32_t id = 0; id < points_.size(); ++id) {
        size_t slot = hashOf(points_[id]) & mask;
        while (slots_[slot] != kEmpty) slot = (slot + 1) & mask;
        slots_[slot] = id;
    }
}

size_t PointWelder::slotOf(Vec3 position) const {
    const size_t mask = slots_.size() - 1;
    size_t slot = hashOf(position) & mask;
    while (slots_[slot] != kEmpty && points_[slots_[slot]] != position) slot = (slot + 1) & mask;
    return slot;
}

uint32_t PointWelder::find(Vec3 position) const {
    if (slots_.empty()) return kMissing;
    // A free slot holds kEmpty, which equals kMissing, so a failed search needs no test.
    return slots_[slotOf(position + Vec3(0.0f))];
}

uint32_t PointWelder::weld(Vec3 position) {
    position += Vec3(0.0f); // -0 + 0 is +0: both zeros hash alike
    // Growing before the probe keeps the table at most half full: with 16 slots the ninth point
    // gives 18 > 16, and bit_ceil(48) makes 64.
    if (slots_.empty() || (points_.size() + 1) * 2 > slots_.size()) rehash(std::bit_ceil(slots_.size() * 2 + 16));
    const size_t slot = slotOf(position);
    if (slots_[slot] != kEmpty) return slots_[slot];
    const uint32_t id = uint32_t(points_.size());
    points_.push_back(position);
    slots_[slot] = id;
    return id;
}

} // namespace cb
