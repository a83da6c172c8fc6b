#pragma once
// The boss spawner. So far only its spawn event, raised after a boss spawn or the respawn of
// saved bosses completes.
#include "engine/core/Event.hpp"
#include "game/foundation/Scene_Events.hpp"

namespace thornveil {

class BossController {
 public:
  static inline engine::Event<>& onSpawned = Scene_Events::onBossSpawned;
};

}  // namespace thornveil
