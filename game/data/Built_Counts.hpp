#pragma once
// The buildings of each kind standing in the world, which the build order prices the next one
// of the kind by.
// thornveil:record
#include <functional>

#include "engine/core/RunValue.hpp"

namespace thornveil {

struct Built_Counts {
  int decoration = 0;
  int farm = 0;
  int house = 0;
  int statue = 0;
  // Assigned by whoever counts the buildings; every count is 0 unassigned.
  static inline engine::RunValue<std::function<Built_Counts()>> current;
};

}  // namespace thornveil
