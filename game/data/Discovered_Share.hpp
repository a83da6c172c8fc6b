#pragma once
// The king's discovered share of the map, which the rest times scale with.
// thornveil:record
#include <functional>

#include "engine/core/RunValue.hpp"

namespace thornveil {

struct Discovered_Share {
  // Assigned by the king; unassigned, the formulas take the whole map (1).
  static inline engine::RunValue<std::function<float()>> current;
};

}  // namespace thornveil
