#pragma once
// The boss spawner. So far only its spawn event, raised after a boss spawn or the respawn of
// saved bosses completes.
#include "engine/core/Event.hpp"

namespace thornveil {

class BossController {
 public:
  static inline engine::Event<> onSpawned;
};

}  // namespace thornveil
