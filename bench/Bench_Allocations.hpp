#pragma once
// Counts the allocations a timed stretch makes. Include it in exactly one file of a benchmark:
// it replaces the global operator new and delete of that program.
#include <atomic>
#include <cstdlib>
#include <new>

namespace thornveil::bench {
inline std::atomic<bool> counting{false};
inline std::atomic<long long> allocations{0};
}  // namespace thornveil::bench

// The replaced pair is malloc and free underneath; the compiler cannot see that they match.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  if (thornveil::bench::counting.load(std::memory_order_relaxed))
    thornveil::bench::allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
