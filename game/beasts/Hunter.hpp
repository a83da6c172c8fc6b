#pragma once
// The fighting body of a hunter (and of a dino fighter): a beast that stands for its worker in
// a hunt, holding the worker's sense values. So far what the worker and its orders ask of it.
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
  float attackRange = 1.0f;

  // Tells the workers and their senses how to reach a fighting unit.
  void Awake() override;
  // The sense's view of this body; the bar is the body's own Beast_HUD, when it has one.
  float BodyMaxHp() const override { return MaxHp(); }
  float BodyAttackRange() const override { return AttackRange(); }
  bool IsBodyHuntFinished() const override { return IsFinishHunt(); }
  bool ShowBodyHPBar(float hp, float maxHp, engine::Color color, bool isHero, int layer, float sp, float maxSp,
                     float cooldownValue, float offset) override;
  bool HideBodyHPBar() override;
  bool BodyHUDSetActive(bool isSpActive) override;
  virtual float AttackRange() const { return attackRange; }
  float GetAttackDamage(float atkDmg) const { return atkDmg; }
  // The body fell: its worker is hurt at once.
  void OnSetupHpWhenDead();
  // Readies the body once its worker stands in a hunting group; away exploring or in another
  // group it stays as it is. Null data keeps the body's own record.
  void PreInitialize(const Beast_Data* beastData);
};

}  // namespace thornveil
