#pragma once
// The fighting body of a hunter (and of a dino fighter): a beast that stands for its worker in
// a hunt. The worker keeps its identity, group and injuries; the body supplies hit points,
// attacks and the health bar, and never rests between shots.
#include "engine/core/Handle.hpp"
#include "game/beasts/Beast.hpp"
#include "game/units/WorkerSense.hpp"

namespace thornveil {

class Worker;

class Hunter : public Beast, public WorkerSense::FightingBody {
 public:
  // The worker this body fights for.
  engine::Handle<Worker> worker;
  // More than any worker's hit points: a fallen body always hurts its worker.
  static constexpr float HURT_DAMAGE = 9999.0f;
  static constexpr float DEAD_EMOJI_SECONDS = 2.0f;
  static constexpr int DEAD_EMOJI_LAYER = 10;
  // A body's range before it has a record.
  float attackRange = 1.0f;
  // Bodies that fell and hurt their worker, over the run.
  static inline engine::RunValue<int> hurtCount = 0;

  // The worker's fighting body, made on first call with its own bar holder (a worker's bar
  // height), and linked both ways with the worker.
  static Hunter& GiveTo(Worker& worker);
  // Tells the workers and their senses how to reach a fighting unit.
  void Awake() override;
  // The sense's view of this body: its own sense values, and its own Beast_HUD when it has one.
  float& BodySenseHp() override { return senseHp; }
  float& BodySenseSp() override { return senseSp; }
  float& BodySenseMaxSp() override { return senseMaxSp; }
  float BodyMaxHp() const override { return MaxHp(); }
  float BodyAttackRange() const override { return AttackRange(); }
  bool IsBodyHuntFinished() const override { return IsFinishHunt(); }
  bool ShowBodyHPBar(float hp, float maxHp, engine::Color color, bool isHero, int layer, float sp, float maxSp,
                     float cooldownValue, float offset) override;
  bool HideBodyHPBar() override;
  bool BodyHUDSetActive(bool isSpActive) override;
  void BodyHpBarToAutoBattler() override;
  Base_Object& BodyUnit() override { return *this; }
  float BodyAttackDamage() const override;
  // Readies the body once its worker stands in a hunting group; away exploring or in another
  // group only its bar is hidden. Null data keeps the body's own record.
  void PreInitialize(const Beast_Data* beastData);
  // The current world's damage reduction, read once: 0 for a world beyond the rate list.
  float DamagePercentPerMap();

  bool IsDead() const override;
  float GetAttackDamage(float atkDmg) const override;
  float AttackSpeed() const override;
  float AttackRange() const override;
  float MovementSpeed() const override;
  void RefreshColor() override;
  void OnBuffDone() override;
  void SetHealthBarHeight() override;
  void RunEnemyTakeDamage(const glm::vec3* position, bool isChargeAttack) override;
  void Dead(Worker* killer, bool isNoDrop) override;
  // The body fell: its worker is hurt at once.
  void OnSetupHpWhenDead() override;
  bool IsHunterNewcomer() const override;
  bool IsHero() const override;

 protected:
  void OnCreate() override {}

 private:
  float _damagePercentPerMap = 0.0f;
  bool _isDamagePercentFetch = false;
};

}  // namespace thornveil
