#pragma once
// A bounded queue between exactly one producer thread and one consumer thread, without locks:
// neither side ever waits for the other. Used to hand mixer commands to the audio thread and
// finished clips back, so the main thread never blocks on the device callback.
#include <atomic>
#include <bit>
#include <cstddef>
#include <new>
#include <utility>
#include <vector>

namespace cb {

template <typename T> class SpscQueue {
public:
    // Holds at least `capacity` items (rounded up to a power of two).
    explicit SpscQueue(size_t capacity)
        : slots_(std::bit_ceil(capacity < 2 ? size_t{2} : capacity)), mask_(slots_.size() - 1) {}

    SpscQueue(const SpscQueue&) = delete;
    SpscQueue& operator=(const SpscQueue&) = delete;

    // Producer thread only. Moves `value` in and returns true, or leaves it untouched and
    // returns false when the queue is full.
    bool tryPush(T& value) {
        const size_t tail = tail_.load(std::memory_order_relaxed);
        if (tail - head_.load(std::memory_order_acquire) == slots_.size()) return false;
        slots_[tail & mask_] = std::move(value);
        tail_.store(tail + 1, std::memory_order_release);
        return true;
    }

    // Consumer thread only. Moves the oldest item into `out` and returns true, or returns
    // false when the queue is empty.
    bool tryPop(T& out) {
        const size_t head = head_.load(std::memory_order_relaxed);
        if (head == tail_.load(std::memory_order_acquire)) return false;
        out = std::move(slots_[head & mask_]);
        slots_[head & mask_] = T{};
        head_.store(head + 1, std::memory_order_release);
        return true;
    }

    size_t capacity() const { return slots_.size(); }

private:
    static constexpr size_t kCacheLine = 64;
    std::vector<T> slots_;
    size_t mask_;
    alignas(kCacheLine) std::atomic<size_t> head_{0};
    alignas(kCacheLine) std::atomic<size_t> tail_{0};
};

} // namespace cb
