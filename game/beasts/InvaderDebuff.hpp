#pragma once
// An invader leader's aura: a boss zone with fixed values. Workers inside move at half speed and
// take half as long again over each work action; their hits keep their strength. An invader of
// another group that walks in makes its next moves without a pause.
#include "game/beasts/BossDebuff.hpp"

namespace thornveil {

class Invader;

class InvaderDebuff : public BossDebuff {
 public:
  static constexpr float MOVE_SPEED_REDUCTION = 0.5f;
  static constexpr float ATTACK_SPEED_REDUCTION = 0.5f;
  static constexpr float DAMAGE_REDUCTION = 0.0f;

  std::shared_ptr<std::vector<BossDebuffType>> GetBossDebuffType() const override;
  std::shared_ptr<std::vector<float>> GetBossDebuffValue() const override;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  bool IsOwnGroup(const Invader& invader) const;
};

}  // namespace thornveil
