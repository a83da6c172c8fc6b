#pragma once
// The culling of a worker: a worker in the middle of its hit stays drawn when its detector
// leaves the view.
#include "engine/core/Handle.hpp"
#include "game/world/BaseCulling.hpp"

namespace thornveil {

class Worker;

class WorkerCulling : public BaseCulling {
 public:
  engine::Handle<Worker> _worker;

  bool IsAbleToInvisible() const override;
};

}  // namespace thornveil
