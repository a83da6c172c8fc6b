#include "game/units/WorkerSense.hpp"

#include "game/units/Base_Object.hpp"

namespace thornveil {

bool WorkerSense::IsDead(bool isCheckSenseUsing) const {
  auto* unit = gameObject().GetComponent<Base_Object>();
  if (!unit) return false;
  if (isCheckSenseUsing && !unit->isSenseUsing) return false;
  return unit->senseHp <= 0.0f;
}

void WorkerSense::TakeDamage(float dmg, Base_Object* /*attacker*/, bool /*isReflect*/, bool /*isDeadShot*/) {
  auto* unit = gameObject().GetComponent<Base_Object>();
  if (!unit) return;
  unit->senseHp -= dmg;
  UpdateHUD();
}

bool WorkerSense::IsReadyToCast() const {
  auto* unit = gameObject().GetComponent<Base_Object>();
  return isAutoBattler && unit && unit->senseMaxSp > 0.0f && unit->senseSp >= unit->senseMaxSp;
}

}  // namespace thornveil
