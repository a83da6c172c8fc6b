#pragma once
// A wounded boss's regeneration: every 5 s of game time it gets back 0.5 % of its maximum, with
// a heal particle, until it is whole again or its record is marked dead.
#include <functional>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "game/beasts/BossInventory.hpp"

namespace thornveil {

class BeastHealing : public engine::Component {
 public:
  static constexpr float TIMER_PER_HEAL = 5.0f;
  static constexpr float HP_PERCENTAGE_PER_HEAL = 0.005f;
  static constexpr float PARTICLE_SCALE = 3.0f;
  static constexpr float PARTICLE_OFFSET = 0.5f;
  using OnHealed = engine::Event<>;

  // Raised after each heal.
  OnHealed onHealed;

  // Runs each frame while isActive. The record is looked up again by the boss on each access:
  // it sits in a list that moves when the list grows, so the component keeps a way to find it
  // rather than the row itself.
  void Setup(bool isActive, std::function<BossInventory::Data*()> bossSaveData);
  BossInventory::Data* BossSaveData() const { return _bossSaveData ? _bossSaveData() : nullptr; }
  float HealAmount() const { return _healAmount; }
  float Timer() const { return _timer; }
  bool IsRunning() const { return Enabled(); }

  void Awake() override;
  void Update() override;

 private:
  std::function<BossInventory::Data*()> _bossSaveData;
  float _timer = 0.0f;
  float _healAmount = 0.0f;
};

}  // namespace thornveil
