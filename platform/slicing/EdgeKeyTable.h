#pragma once
// Open-addressing map from 64-bit keys to 32-bit values, used once per cut: reset() sizes it
// for the expected entries and clears it in time proportional to that size, so a small cut
// of a big mesh never pays for the big mesh.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace cb {

class EdgeKeyTable {
public:
    static constexpr uint32_t kMissing = 0xffffffffu;

    // Empties the table and makes room for about `expectedEntries` without growing.
    void reset(size_t expectedEntries);
    // The value stored for `key`; if there is none yet, stores `value` and returns kMissing.
    uint32_t findOrInsert(uint64_t key, uint32_t value);

    // The key of an undirected edge between two vertices; an edge from a vertex to itself
    // names the vertex, and never collides with a real edge.
    static uint64_t edgeKey(uint32_t a, uint32_t b) {
        return a < b ? (uint64_t(a) << 32) | b : (uint64_t(b) << 32) | a;
    }

private:
    static constexpr uint64_t kEmpty = ~uint64_t(0);
    size_t slotOf(uint64_t key) const;
    void grow();

    std::vector<uint64_t> keys_;
    std::vector<uint32_t> values_;
    size_t count_ = 0;
};

} // namespace cb
