#pragma once
// A rock dropped on the battlefield: harmless while it falls, then it stands as a rock unit of its
// caster's side and knocks back the other side's units it touches until it goes back to its pool.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/physics/Collider.hpp"
#include "game/autobattler/AutoBattlerData_Ability.hpp"

namespace thornveil {

class WorkerSense;

class RockOnKiller : public engine::Component, public engine::TriggerListener {
 public:
  static constexpr float RETURN_TO_POOL_TIMER = 0.15f;
  static constexpr float SPAWN_ROCK_TIMER = 0.3f;
  static constexpr const char* ON_SPAWN_ROCK = "OnSpawnRock";

  // Set in the template; found on the object when it is not.
  engine::Handle<engine::Collider> _collder;
  engine::Handle<WorkerSense> _caster;
  // The row the strikes read.
  autobattler_data::Ability _ability = autobattler_data::Ability::None;

  void Setup(WorkerSense* attacker, autobattler_data::Ability ability);
  // The landing: the rock strikes from now on and a rock unit stands where it fell.
  void OnSpawnRock();
  void SetReturnToPoolTimer();

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace thornveil
