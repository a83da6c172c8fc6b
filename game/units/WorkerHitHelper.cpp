/*
 * Supplies the worker's side of the hit timer, each step acting on the worker that TheWorker
 * finds: starting the swing, testing for a charge attack, pausing or resuming the animation and
 * firing the callback. Without a worker the animation steps do nothing, yet a stored callback is
 * still called, with null.
 */
#include "game/units/WorkerHitHelper.hpp"

#include "game/units/Object_Animation.hpp"
#include "game/units/Worker.hpp"

namespace thornveil {

// An assigned worker wins; otherwise the component is looked up afresh on each call.
Worker* WorkerHitHelper::TheWorker() const {
  if (_worker) return _worker.Get();
  return gameObject().GetComponent<Worker>();
}

void WorkerHitHelper::PlayAttackAnimation() {
  if (Worker* w = TheWorker())
    if (Object_Animation* animation = w->ObjectAnimation()) animation->PlayAction(false);
}

void WorkerHitHelper::CheckIsUsingChargeAttack() {
  Worker* w = TheWorker();
  // A missing worker counts as done, just like one that is not using a charge attack.
  _isChargeAttackDone = !(w && w->IsHeroChargeAttack(false));
}

void WorkerHitHelper::SetupAnimationSpeed(bool isPause) {
  Worker* w = TheWorker();
  Object_Animation* animation = w ? w->ObjectAnimation() : nullptr;
  if (!animation) return;
  if (isPause) {
    // Zero speed holds the current frame; the RefreshSpeed branch sets the animation going again.
    if (animation->animator) animation->animator->speed = 0.0f;
  } else {
    animation->RefreshSpeed(false, 1.0f, false);
  }
}

void WorkerHitHelper::FireCallback() {
  // A copy: the callback may stop this timer and drop the stored one.
  WorkerHit callback = _workerHitCallback;
  if (callback) callback(TheWorker());
}

}  // namespace thornveil
