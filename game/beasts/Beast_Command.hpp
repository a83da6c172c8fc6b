#pragma once
// The fight loop of every beast, of a hunter's fighting body and of a boss: get within range of
// the target, wind up, hit (a shot or an area blow), finish the swing, rest for the cooldown and
// start again while the fight is on. A hunter's body never rests.
#include <functional>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/RunValue.hpp"
#include "game/units/Object_Command.hpp"

namespace thornveil {

class Beast;
class Beast_Projectile;

class Beast_Command : public Object_Command {
 public:
  // The physics layer of the hunters' bodies an area blow looks for.
  static constexpr int HUNTER_LAYER = 8;

  // The phases of one attack of D seconds.
  struct Durations {
    float rest = 0.0f;
    float attack = 0.0f;
    float charge = 0.0f;
    float release = 0.0f;
  };
  static Durations GetDurations(float attackSpeed, float chargeAttackFixer, bool isAutoBattlerAspdOne);

  // Fires a line attack from the battle's pool: (attacker, where it is taken from the pool, from,
  // to, speed, isSpIncrease, angle). The battle's pool sets it; without it no line is fired.
  using LineAttackFire =
      std::function<void(Base_Object*, glm::vec3, glm::vec3, glm::vec3, float, bool, std::optional<float>)>;
  static inline engine::RunValue<LineAttackFire> fireLineAttack;

  engine::Handle<Beast> beast;
  // The approach point is final (a boss target): the range check does not move the unit again.
  bool isNoChangePosition = false;

  void OrderToAction(Object_Resources* resource, Callback orderCallback, bool isSkipMoving) override {
    Object_Command::OrderToAction(resource, std::move(orderCallback), isSkipMoving);
  }
  void OrderToAction(Base_Object* target, Callback orderCallback) override;
  void OrderToSenseAction(Worker* worker, Callback callback) override;
  void OrderToSenseAction(Fight_Target* foe, Callback callback) override;
  bool IsFightingBodyCommand() const override { return true; }
  void StopAllWork() override;
  void StopSenseActionCoroutine() override;
  // One shot at the target now: a projectile, or for a battle fighter's pierce and split (and a
  // line or split beast) a line attack or a split shot; area kinds fire nothing here.
  void ForceLaunchAttack(bool isDeadShot, Base_Object* target, std::optional<float> angle, bool isForceProjectile,
                         bool isChargeAttack,
                         autobattler_data::Ability ability = autobattler_data::Ability::None) override;

  void StartAttackRangeCheck();
  void StartSenseAttackRangeCheck(Callback callback);
  void StartAttack(bool isSense, Callback callback);
  void StartAttackCooldown(bool isSense, Callback callback);
  void OnProjectileHit(Beast_Projectile* projectile, bool isChargeAttack, Base_Object* target, bool isSpIncrease,
                       bool isDeadShot);
  void TargetEnemyIsDead();

  bool IsAvailableToProcess();
  bool IsSenseTargetTooFar() const;
  glm::vec3 GetPureTargetPosition() const;
  glm::vec3 GetTargetPosition();
  glm::vec3 GetTakeDamagePosition(bool isRandomPosition) const;
  Base_Object* GetOpponent() const;
  bool IsEnemyTargetMe() const;
  // The hunters' bodies an area blow hits: around the unit itself (areaSelf, no limit) or around
  // the target (area, at most maxTarget of them, chosen at random).
  std::vector<Beast*> FindAreaTargets(bool isAroundSelf) const;

  bool IsRangeChecking() const { return Runs(_rangeCheck) || Runs(_senseRangeCheck); }
  bool IsAttacking() const { return Runs(_attack) || Runs(_senseAttack); }
  bool IsCoolingDown() const { return Runs(_cooldown); }
  // Shots fired and swings that fired nothing, counted for the summary and the tests.
  int shotCount = 0;
  int emptySwingCount = 0;

 private:
  Beast* Unit() const { return beast.Get(); }
  // A handle names a routine that may have run through inside its start.
  bool Runs(engine::RoutineHandle h) const { return h && IsRunning(h); }
  bool IsHunterBody() const;
  void Stop(engine::RoutineHandle& handle);
  engine::Routine RangeCheck(bool isSense, Callback callback);
  engine::Routine Attack(bool isSense, Callback callback);
  engine::Routine Cooldown();

  engine::RoutineHandle _senseRangeCheck, _rangeCheck, _senseAttack, _attack, _cooldown;
};

}  // namespace thornveil
