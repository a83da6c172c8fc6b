/*
 * Works out the animator's speed from the game speed, the worker's buffs and its penalties, and
 * answers which pose its state calls for. A fighter's attack-speed factor takes the place of the
 * museum's bonus, which counts only in the Action state. Walking and acting use separate buffs and
 * floors.
 */
#include "game/units/Worker_Animation.hpp"

#include <algorithm>

#include "game/foundation/Game_Clock.hpp"
#include "game/museum/MuseumBuffController.hpp"
#include "game/units/Object_Plate.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerSense.hpp"

namespace thornveil {

Worker* Worker_Animation::GetWorker() const {
  if (worker) return worker.Get();
  return gameObject().GetComponent<Worker>();
}

void Worker_Animation::RefreshSpeed(bool isFromDebuggerChange, float speed, bool isFromMovementAnimation) {
  if (!animator) return;
  Worker* w = GetWorker();
  float factor = 1.0f;
  if (w) {
    WorkerSense* sense = w->GetWorkerSense();
    if (sense && sense->IsAutoBattler())
      factor = sense->aspd;
    else if (w->ObjectState()->CurrentState() == Object_State::State::Action && MuseumBuffController::Instance)
      factor = 1.0f + MuseumBuffController::Instance->AspdBuffValue(w->Classes());
  }
  // The passed speed counts only for a debugger change; otherwise the clock's speed is used.
  float v = isFromDebuggerChange ? speed : Game_Clock::Speed();
  float s;
  if (isFromMovementAnimation) {
    float multiplier = w ? w->GetMovementSpeedBuffMultiplier() : 1.0f;
    float penalty = w ? w->GetMovementSpeedStaminaPenaltyValue() + w->GetMovementSpeedBossDebuffValue() : 0.0f;
    // With factor 1, speed 1, multiplier 1.2 and penalty 0.3 the result is 0.9; a penalty of 1.5
    // would give -0.3 and is raised to 0.1.
    s = std::max(factor * (v + (multiplier - 1.0f) - penalty), MINIMUM_MOVEMENT_ANIMATION_SPEED);
  } else {
    float multiplier = w ? w->GetAttackSpeedBuffMultiplier() : 1.0f;
    float debuff = w ? w->GetAttackSpeedDebuffMultiplier() : 0.0f;
    // The floor comes after the factor, so a fighter with aspd 0 still animates at 0.75.
    s = std::max(factor * (v + (multiplier - 1.0f) - debuff), MINIMUM_ATTACK_ANIMATION_SPEED);
  }
  animator->speed = s;
}

bool Worker_Animation::IsNewcomer() const {
  Worker* w = GetWorker();
  return w && w->isWanderingWorker;
}

bool Worker_Animation::IsCarry() const {
  Worker* w = GetWorker();
  if (!w) return false;
  if (Object_Plate* plate = w->ObjectPlate())
    if (plate->IsPlateShowing()) return true;
  // A showing plate has already won above, even for a hurt worker.
  return !w->IsHurt() && w->ObjectInventory()->currentResources > 0 && !w->isSenseUsing;
}

bool Worker_Animation::IsGoingToPickup() const {
  Worker* w = GetWorker();
  return w && w->IsGoingToPickup();
}

}  // namespace thornveil
