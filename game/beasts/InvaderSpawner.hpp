#pragma once
// The invader spawner. So far only whether the camera may focus a spawned invader.
#include "engine/core/RunValue.hpp"

namespace thornveil {

class InvaderSpawner {
 public:
  static inline engine::RunValue<bool> isReadyToFocus = false;
};

}  // namespace thornveil
