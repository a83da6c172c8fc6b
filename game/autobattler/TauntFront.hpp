#pragma once
// A patch one slot ahead of a fighter: it flashes the cells it covers and the foes in them turn on the fighter.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/physics/Collider.hpp"

namespace thornveil {

class WorkerSense;

class TauntFront : public engine::Component, public engine::TriggerListener {
 public:
  engine::Handle<WorkerSense> _caster;

  void Setup(WorkerSense* caster);
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace thornveil
