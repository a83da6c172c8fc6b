#include "engine/core/ComponentPool.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace thornveil::engine {
namespace {

struct Held {
  unsigned char* p;
  std::size_t size;
  unsigned char mark;
};

// Slots of every size, some freed and handed out again between, must never overlap: each keeps
// the bytes written into it until it is freed, and each is aligned for any member.
TEST(ComponentPool, SlotsOfEverySizeStayApartAndAligned) {
  const std::size_t sizes[] = {1, 8, 16, 17, 56, 64, 72, 80, 200, 1024, 1025, 4000};
  std::vector<Held> held;
  unsigned char mark = 1;
  auto take = [&](std::size_t size) {
    auto* p = static_cast<unsigned char*>(ComponentPool::Allocate(size));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % alignof(std::max_align_t), 0u) << size;
    std::memset(p, mark, size);
    held.push_back({p, size, mark});
    mark = static_cast<unsigned char>(mark % 250 + 1);
  };
  for (int round = 0; round < 300; ++round)
    for (std::size_t size : sizes) take(size);
  // Free every third slot and take as many again.
  std::vector<Held> kept;
  for (std::size_t i = 0; i < held.size(); ++i) {
    if (i % 3 == 0)
      ComponentPool::Free(held[i].p, held[i].size);
    else
      kept.push_back(held[i]);
  }
  held = kept;
  for (int round = 0; round < 100; ++round)
    for (std::size_t size : sizes) take(size);
  for (const Held& h : held)
    ASSERT_TRUE(std::all_of(h.p, h.p + h.size, [&](unsigned char b) { return b == h.mark; })) << h.size;
  for (const Held& h : held) ComponentPool::Free(h.p, h.size);
}

}  // namespace
}  // namespace thornveil::engine
