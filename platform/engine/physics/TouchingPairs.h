#pragma once
// Which pairs of shapes touched in the last physics step, so that a contact that lasts for
// many steps is reported once, when it begins. Keys name a pair by its two shape slots.
// An open-addressing table of the step each pair was last seen touching: a lookup per
// contact per step and nothing to sort, since most contacts last many steps.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace cb {

class TouchingPairs {
public:
    TouchingPairs();

    static uint64_t key(uint32_t shapeA, uint32_t shapeB);

    // Records a pair that touched in the previous step (or already in this one) as touching
    // now and returns true; returns false and records nothing for any other pair.
    bool keep(uint64_t pair);
    // Records that the pair touches in the current step; true the first time a pair that
    // did not touch in the previous step is recorded (the moment to report its entry).
    bool touch(uint64_t pair);
    // Closes the current step.
    void endStep();
    // Forgets every pair of a shape that left the world, so its return counts as an entry.
    void forget(uint32_t shape);

private:
    struct Entry {
        uint64_t pair = 0; // 0: empty (no pair has the same shape twice)
        uint32_t seen = 0; // step in which the pair last touched
    };
    size_t slotOf(uint64_t pair) const;
    void rebuild(size_t capacity);

    std::vector<Entry> table_;
    size_t used_ = 0;
    size_t touchedNow_ = 0;
    uint32_t step_ = 2; // so that 0 and 1 read as long ago
};

} // namespace cb
