#pragma once
// A circle a fallen fighter leaves: the allies it reaches are shielded for a while.
#include "engine/physics/Collider.hpp"
#include "game/autobattler/AbilityRound.hpp"

namespace thornveil {

class ShieldRound : public AbilityRound {
 public:
  void OnTriggerEntered(engine::Collider& other) override;
};

}  // namespace thornveil
