/*
 * Splits an action's length into swing, charge, release and idle time.
 */
#include "game/units/AttackSpeedFunctions.hpp"

#include <algorithm>

namespace thornveil {

// Not clamped: 2.0 s leaves 0.5 s idle, but 1.0 s gives -0.5.
float AttackSpeedFunctions::GetIdleDuration(float attackDuration) { return attackDuration - MAX_ATTACK_DURATION; }

float AttackSpeedFunctions::GetAttackDurationCapped(float attackDuration) {
  return std::clamp(attackDuration, 0.0f, MAX_ATTACK_DURATION);
}

// The floor keeps the charge at 0.1 s even when minus exceeds the duration.
float AttackSpeedFunctions::GetChargeAttackDuration(float attackDuration, float minus) {
  return std::max(MIN_DURATION, attackDuration - minus);
}

float AttackSpeedFunctions::GetReleaseAttackDuration(float attackDuration) {
  return std::max(MIN_DURATION, attackDuration * 0.5f);
}

}  // namespace thornveil
