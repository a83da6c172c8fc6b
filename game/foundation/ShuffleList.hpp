#pragma once
// Forward Fisher-Yates shuffle in place with the engine's random source.
// thornveil:record
#include <utility>
#include <vector>

#include "engine/core/Random.hpp"

namespace thornveil {

class ShuffleList {
 public:
  template <class T>
  static std::vector<T>& Shuffle(std::vector<T>& list) {
    const int n = static_cast<int>(list.size());
    if (n < 2) return list;
    for (int i = 0; i < n - 1; ++i) {
      int j = engine::Random::Range(i, n);
      std::swap(list[i], list[j]);
    }
    return list;
  }
};

}  // namespace thornveil
