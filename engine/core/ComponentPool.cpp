#include "engine/core/ComponentPool.hpp"

#include <array>
#include <mutex>
#include <new>
#include <vector>

namespace thornveil::engine {

namespace {

// The sanitizer build keeps the general heap, which sees every use after free.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool POOLED = false;
#else
constexpr bool POOLED = true;
#endif

constexpr std::size_t GRAIN = 16;
constexpr std::size_t LARGEST = 1024;  // bigger components come from the general heap
constexpr std::size_t BLOCK = 64 * 1024;
constexpr std::size_t CLASSES = LARGEST / GRAIN;

struct FreeSlot {
  FreeSlot* next;
};

struct SizeClass {
  FreeSlot* free = nullptr;
  char* next = nullptr;  // the rest of the newest block
  char* end = nullptr;
};

struct Pools {
  std::mutex mutex;
  std::array<SizeClass, CLASSES> classes{};
  // Blocks are kept for the life of the program: a slot goes back to its size, never to the heap.
  std::vector<void*> blocks;
};

Pools& ThePools() {
  // Never destroyed: components of static objects may still be freed after it would have been.
  static Pools* pools = new Pools();
  return *pools;
}

std::size_t ClassOf(std::size_t size) { return (size + GRAIN - 1) / GRAIN - 1; }

}  // namespace

void* ComponentPool::Allocate(std::size_t size) {
  if (!POOLED || size == 0 || size > LARGEST) return ::operator new(size);
  Pools& pools = ThePools();
  const std::size_t slotSize = (ClassOf(size) + 1) * GRAIN;
  std::lock_guard lock(pools.mutex);
  SizeClass& c = pools.classes[ClassOf(size)];
  if (FreeSlot* slot = c.free) {
    c.free = slot->next;
    return slot;
  }
  if (static_cast<std::size_t>(c.end - c.next) < slotSize) {
    char* block = static_cast<char*>(::operator new(BLOCK));
    pools.blocks.push_back(block);
    c.next = block;
    c.end = block + BLOCK - BLOCK % slotSize;
  }
  void* slot = c.next;
  c.next += slotSize;
  return slot;
}

void ComponentPool::Free(void* p, std::size_t size) {
  if (!p) return;
  if (!POOLED || size == 0 || size > LARGEST) {
    ::operator delete(p);
    return;
  }
  Pools& pools = ThePools();
  std::lock_guard lock(pools.mutex);
  SizeClass& c = pools.classes[ClassOf(size)];
  c.free = new (p) FreeSlot{c.free};
}

}  // namespace thornveil::engine
