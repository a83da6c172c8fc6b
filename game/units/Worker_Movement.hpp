#pragma once
// The worker's walk: its speed factors come from the worker (buffs and its group's stamina), a
// worker of a group that does not line up sleeps where it stops, and the worker hears when an
// ordinary move has finished.
#include "engine/core/Handle.hpp"
#include "game/units/Object_Movement.hpp"

namespace thornveil {

class Worker_Movement : public Object_Movement {
 public:
  // The worker on the same object when empty.
  engine::Handle<Worker> worker;

 protected:
  float MoveSpeedStaminaPenaltyCalculate() const override;
  float MoveSpeedMultiplier() const override;
  void OnFinishMoveCallback() override;
  bool IsNeedSleep() const override;

 private:
  Worker* TheWorker() const;
};

}  // namespace thornveil
