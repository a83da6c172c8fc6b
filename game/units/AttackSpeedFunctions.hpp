#pragma once
// The swing's durations, shared by the workers' hit cycle and the beasts' attacks. A swing lasts
// at most 1.5 s; whatever an action takes beyond that is spent idle.
namespace thornveil {

class AttackSpeedFunctions {
 public:
  static constexpr float MAX_ATTACK_DURATION = 1.5f;
  static constexpr float MIN_DURATION = 0.1f;

  static float GetIdleDuration(float attackDuration);
  static float GetAttackDurationCapped(float attackDuration);
  static float GetChargeAttackDuration(float attackDuration, float minus);
  static float GetReleaseAttackDuration(float attackDuration);
};

}  // namespace thornveil
