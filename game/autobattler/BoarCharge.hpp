#pragma once
// The charge a fighter carries down its column: it strikes the first foe it meets, knocks it back
// along the column and goes back to its pool. One charge strikes one unit.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/physics/Collider.hpp"

namespace thornveil {

class Base_Object;

class BoarCharge : public engine::Component, public engine::TriggerListener {
 public:
  engine::Handle<Base_Object> _caster;
  // The charge has struck (or its run is over): it hits nothing more.
  bool isTriggered = false;

  void Setup(Base_Object* attacker);

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace thornveil
