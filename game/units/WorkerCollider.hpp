#pragma once
// Sits on a unit's trigger collider and names the unit behind it, so a boss's debuff zone or a
// beast's area attack that finds the collider reaches the worker or the beast.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Beast;
class Worker;

class WorkerCollider : public engine::Component {
 public:
  engine::Handle<Worker> worker;
  engine::Handle<Beast> beast;

  Worker* GetWorker() const { return worker.Get(); }
  Beast* GetBeast() const { return beast.Get(); }
};

}  // namespace thornveil
