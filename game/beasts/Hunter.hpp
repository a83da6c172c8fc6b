#pragma once
// The fighting body of a hunter (and of a dino fighter): a beast that stands for its worker in
// a hunt, holding the worker's sense values. So far what the worker and its orders ask of it.
#include "engine/core/Handle.hpp"
#include "game/beasts/Beast.hpp"

namespace thornveil {

class Worker;

class Hunter : public Beast {
 public:
  // The worker this body fights for.
  engine::Handle<Worker> worker;
  // More than any worker's hit points: a fallen body always hurts its worker.
  static constexpr float HURT_DAMAGE = 9999.0f;
  float attackRange = 1.0f;

  // Tells the workers how to ask a fighting unit whether its hunt is over.
  void Awake() override;
  virtual float AttackRange() const { return attackRange; }
  float GetAttackDamage(float atkDmg) const { return atkDmg; }
  // The body fell: its worker is hurt at once.
  void OnSetupHpWhenDead();
  // Readies the body once its worker stands in a hunting group; away exploring or in another
  // group it stays as it is. Null data keeps the body's own record.
  void PreInitialize(const Beast_Data* beastData);
};

}  // namespace thornveil
