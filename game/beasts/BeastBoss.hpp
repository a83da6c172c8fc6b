#pragma once
// The part of a boss that the village talks to. So far its bubble's refresh, asked for when
// the player turns its fight down: the bubble itself comes with the bosses, so for now the
// refreshes are counted.
#include "engine/core/Object.hpp"

namespace thornveil {

class BeastBoss : public engine::Component {
 public:
  void RefreshBossBubble() { ++refreshBossBubbleCount; }
  int refreshBossBubbleCount = 0;
};

}  // namespace thornveil
