#pragma once
// A circle around a fighter that has just killed: the foes it reaches shrink.
#include "engine/physics/Collider.hpp"
#include "game/autobattler/AbilityRound.hpp"

namespace thornveil {

class ShrinkRound : public AbilityRound {
 public:
  void OnTriggerEntered(engine::Collider& other) override;
};

}  // namespace thornveil
