#pragma once
// The walking of beasts and of hunters' bodies: a body walks with its worker's stamina penalty
// and speed buffs, and tells the worker when a walk ends.
#include "engine/core/Handle.hpp"
#include "game/units/Object_Movement.hpp"

namespace thornveil {

class Worker;

class Beast_Movement : public Object_Movement {
 public:
  // Set only on a hunter's body.
  engine::Handle<Worker> worker;

  float MoveSpeedStaminaPenaltyCalculate() const override;
  float MoveSpeedMultiplier() const override;
  void OnFinishMoveCallback() override;
  bool IsNeedSleep() const override;
};

}  // namespace thornveil
