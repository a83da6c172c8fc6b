/*
 * Feeds the worker's speed factors and sleep rule into the base movement, and passes the end of a
 * move on to the worker.
 */
#include "game/units/Worker_Movement.hpp"

#include "game/units/Worker.hpp"
#include "game/units/Worker_Group.hpp"

namespace thornveil {

Worker* Worker_Movement::TheWorker() const {
  if (worker) return worker.Get();
  return gameObject().GetComponent<Worker>();
}

// Without a worker the penalty is 0 and the multiplier below is 1, their neutral values.
float Worker_Movement::MoveSpeedStaminaPenaltyCalculate() const {
  const Worker* w = TheWorker();
  return w ? w->GetMovementSpeedStaminaPenaltyValue() : 0.0f;
}

float Worker_Movement::MoveSpeedMultiplier() const {
  Worker* w = TheWorker();
  return w ? w->GetMovementSpeedBuffMultiplier() : 1.0f;
}

void Worker_Movement::OnFinishMoveCallback() {
  Object_Movement::OnFinishMoveCallback();
  if (Worker* w = TheWorker()) w->OnMoved(nullptr);
}

bool Worker_Movement::IsNeedSleep() const {
  const Worker* w = TheWorker();
  const Worker_Group* group = w ? w->DynamicWorkerGroup() : nullptr;
  // A worker without a group follows the base rule alone.
  return Object_Movement::IsNeedSleep() || (group && !group->IsLineUp());
}

}  // namespace thornveil
