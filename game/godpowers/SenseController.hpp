#pragma once
// The units reacting to a god power now. So far the list the units' senses read.
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class WorkerSense;

class SenseController : public engine::Component {
 public:
  static inline engine::InstanceSlot<SenseController> Instance;

  // Units in a reaction; an entry may name a unit that is gone.
  std::vector<engine::Handle<WorkerSense>> excitedWorkers;

  // Lends the units' senses the list.
  void Awake() override;
  void OnDestroy() override { Instance.Release(this); }
};

}  // namespace thornveil
