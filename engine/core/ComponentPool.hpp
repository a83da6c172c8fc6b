#pragma once
// Where components live: blocks carved into slots of a few sizes, each size handing out its slots
// side by side, freed slots used again first. Components are made and dropped by the thousand as a
// map spawns and pools, and walked every frame in the order they came; from the general heap they
// would lie scattered between their objects, strings and lists.
#include <cstddef>

namespace thornveil::engine {

class ComponentPool {
 public:
  static void* Allocate(std::size_t size);
  static void Free(void* p, std::size_t size);
};

}  // namespace thornveil::engine
