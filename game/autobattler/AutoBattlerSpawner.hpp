#pragma once
// A patch that turns the free cells it covers into units of one character for one side: the
// rocks dropped ahead of a fighter. It acts on the contacts it gets while it is out of its pool.
#include "engine/core/Object.hpp"
#include "engine/physics/Collider.hpp"
#include "game/autobattler/AutoBattlerData_Types.hpp"

namespace thornveil {

class AutoBattlerSpawner : public engine::Component, public engine::TriggerListener {
 public:
  // Set in the template.
  autobattler_data::Character _character = autobattler_data::Character::Rock;
  // The side that gets the units; set by whoever takes the spawner from its pool.
  bool isPlayerSide = false;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace thornveil
