#pragma once
// A circle around a healer: the allies it reaches are healed by the circle's row.
#include "engine/physics/Collider.hpp"
#include "game/autobattler/AbilityRound.hpp"

namespace thornveil {

class HealRound : public AbilityRound {
 public:
  void OnTriggerEntered(engine::Collider& other) override;
};

}  // namespace thornveil
