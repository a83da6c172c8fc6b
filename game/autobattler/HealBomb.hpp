#pragma once
// A bomb lobbed onto the weakest ally: where it lands it heals the thrower's side around it.
#include "game/autobattler/AbilityBomb.hpp"

namespace thornveil {

class HealBomb : public AbilityBomb {
 public:
  void OnReachTarget() override;
};

}  // namespace thornveil
