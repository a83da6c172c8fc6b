#pragma once
// A worker's animation: its speeds come from the worker's own multipliers, with floors that keep
// a slowed worker visibly moving and working, and its idle, carry and pick-up poses from the
// worker's state.
#include "engine/core/Handle.hpp"
#include "game/units/Object_Animation.hpp"

namespace thornveil {

class Worker;

class Worker_Animation : public Object_Animation {
 public:
  static constexpr float MINIMUM_MOVEMENT_ANIMATION_SPEED = 0.1f;
  static constexpr float MINIMUM_ATTACK_ANIMATION_SPEED = 0.75f;

  engine::Handle<Worker> worker;

  // isFromDebuggerChange: speed is the new game speed; a game-speed change always uses the
  // action formula, and the next key change puts the walk's back.
  void RefreshSpeed(bool isFromDebuggerChange, float speed, bool isFromMovementAnimation) override;
  bool IsNewcomer() const override;
  bool IsCarry() const override;
  bool IsGoingToPickup() const override;

 private:
  Worker* GetWorker() const;
};

}  // namespace thornveil
