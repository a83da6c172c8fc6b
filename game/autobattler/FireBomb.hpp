#pragma once
// A bomb thrown at a foe: where it lands it hurts the foes around it and sets them burning.
#include "game/autobattler/AbilityBomb.hpp"

namespace thornveil {

class FireBomb : public AbilityBomb {
 public:
  void OnReachTarget() override;
};

}  // namespace thornveil
