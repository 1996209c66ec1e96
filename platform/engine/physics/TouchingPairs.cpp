#include "platform/engine/physics/TouchingPairs.h"

#include <algorithm>

namespace cb {

TouchingPairs::TouchingPairs() : table_(64) {}

uint64_t TouchingPairs::key(uint32_t shapeA, uint32_t shapeB) {
    const auto [low, high] = std::minmax(shapeA, shapeB);
    return (uint64_t(low) << 32) | high;
}

// Linear probing from a mixed hash; the table is a power of two and never more than half full.
size_t TouchingPairs::slotOf(uint64_t pair) const {
    const size_t mask = table_.size() - 1;
    size_t i = size_t((pair * 0x9E3779B97F4A7C15ull) >> 32) & mask;
    while (table_[i].pair != 0 && table_[i].pair != pair) i = (i + 1) & mask;
    return i;
}

bool TouchingPairs::keep(uint64_t pair) {
    Entry& e = table_[slotOf(pair)];
    if (e.seen + 1 < step_) return false;
    if (e.seen != step_) ++touchedNow_;
    e.seen = step_;
    return true;
}

bool TouchingPairs::touch(uint64_t pair) {
    Entry& e = table_[slotOf(pair)];
    if (e.seen == step_) return false;
    const bool entering = e.seen + 1 < step_;
    if (e.pair == 0) {
        e.pair = pair;
        ++used_;
    }
    e.seen = step_;
    ++touchedNow_;
    if (used_ * 2 > table_.size()) rebuild(table_.size() * 2);
    return entering;
}

void TouchingPairs::endStep() {
    ++step_;
    // Pairs that stopped touching stay as stale entries; drop them once they outnumber the live ones.
    if (used_ > 2 * touchedNow_ + 32) rebuild(table_.size());
    touchedNow_ = 0;
}

void TouchingPairs::forget(uint32_t shape) {
    for (Entry& e : table_)
        if (e.pair != 0 && (uint32_t(e.pair >> 32) == shape || uint32_t(e.pair) == shape)) e.seen = 0;
}

void TouchingPairs::rebuild(size_t capacity) {
    std::vector<Entry> old(capacity);
    old.swap(table_);
    used_ = 0;
    for (const Entry& e : old) {
        if (e.pair == 0 || e.seen + 1 < step_) continue;
        table_[slotOf(e.pair)] = e;
        ++used_;
    }
}

} // namespace cb
