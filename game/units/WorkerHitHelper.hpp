#pragma once
// The builder's hit timer on a worker: it swings the worker's action, freezes the animation
// while a hero's charge builds and hands the worker to the callback on each hit.
#include "engine/core/Handle.hpp"
#include "game/units/HitHelper.hpp"

namespace thornveil {

class WorkerHitHelper : public HitHelper {
 public:
  // The worker on the same object when empty.
  engine::Handle<Worker> _worker;

 protected:
  void PlayAttackAnimation() override;
  void CheckIsUsingChargeAttack() override;
  void SetupAnimationSpeed(bool isPause) override;
  void FireCallback() override;

 private:
  Worker* TheWorker() const;
};

}  // namespace thornveil
