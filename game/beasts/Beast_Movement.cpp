/*
 * Takes the stamina penalty, speed multiplier and need for sleep from the linked worker, and falls
 * back to neutral or base values when there is none.
 */
#include "game/beasts/Beast_Movement.hpp"

#include "game/units/Worker.hpp"
#include "game/units/Worker_Group.hpp"

namespace thornveil {

float Beast_Movement::MoveSpeedStaminaPenaltyCalculate() const {
  const Worker* w = worker.Get();
  return w ? w->GetMovementSpeedStaminaPenaltyValue() : 0.0f;
}

float Beast_Movement::MoveSpeedMultiplier() const {
  const Worker* w = worker.Get();
  return w ? w->GetMovementSpeedBuffMultiplier() : Object_Movement::MoveSpeedMultiplier();
}

void Beast_Movement::OnFinishMoveCallback() {
  Object_Movement::OnFinishMoveCallback();
  if (Worker* w = worker.Get()) w->OnMoved(w);
}

bool Beast_Movement::IsNeedSleep() const {
  const Worker* w = worker.Get();
  const Worker_Group* group = w ? w->WorkerGroup() : nullptr;
  // No worker or no group means no sleep, and so does a group that is lined up.
  return group && !group->IsLineUp();
}

}  // namespace thornveil
