#pragma once
// A patch over a fighter's row: the allies beside it attack faster for a while.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/physics/Collider.hpp"

namespace thornveil {

class WorkerSense;

class SideBuff : public engine::Component, public engine::TriggerListener {
 public:
  engine::Handle<WorkerSense> _caster;

  void Setup(WorkerSense* caster);
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace thornveil
