#pragma once
// The buildings standing in the current world scene, by kind. Never saved: the sites count
// themselves in as they spawn, and the world scene starts the counts at 0.
// thornveil:record
#include "engine/core/RunValue.hpp"

namespace thornveil {

struct Built_Amounts {
  static inline engine::RunValue<int> house = 0;
  static inline engine::RunValue<int> farm = 0;
  static inline engine::RunValue<int> decoration = 0;
  static inline engine::RunValue<int> statue = 0;
  static void Reset() {
    house = 0;
    farm = 0;
    decoration = 0;
    statue = 0;
  }
};

}  // namespace thornveil
