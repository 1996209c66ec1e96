#pragma once
// Counts the program's operator new calls, for the "allocs" counters of the frame
// benchmarks. It replaces the global operator new and delete, so a benchmark program
// includes it in exactly one of its sources.
#include <atomic>
#include <cstdlib>
#include <new>

namespace benchalloc {
inline std::atomic<long> allocations{0};
} // namespace benchalloc

// The replacements pair malloc with free; g++ takes the inlined pair for new with free.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    benchalloc::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
