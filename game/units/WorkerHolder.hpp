#pragma once
// The live workers by class. Entries may be missing (a worker gone since it was listed).
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"
#include "game/units/Worker.hpp"

namespace thornveil {

class WorkerHolder : public engine::Component {
 public:
  using List = std::vector<engine::Handle<Worker>>;

  static inline engine::InstanceSlot<WorkerHolder> Instance;

  List _hunters, _harvesters, _woodcutters, _builders, _farmers, _miners;

  // The list of one of the six gathering classes; null for any other class.
  List* ListOf(worker_group::Classes classes);
  // Lists the worker under its class once; workers of other classes are not kept.
  void AddWorker(worker_group::Classes classes, Worker* worker);

  void Awake() override { Instance.Claim(this); }
  void OnDestroy() override { Instance.Release(this); }
};

}  // namespace thornveil
