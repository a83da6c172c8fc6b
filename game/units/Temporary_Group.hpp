#pragma once
// The record of one group split off a worker group (hurt or tired members gone to heal or rest):
// the main group lists it, the split group points back to it, and it ends when they rejoin.
#include <memory>
#include <vector>

#include "engine/core/Handle.hpp"

namespace thornveil {

class Worker;
class Worker_Group;

class Temporary_Group {
 public:
  bool isFinish = false;
  engine::Handle<Worker_Group> _workerGroup;

  Worker_Group* WorkerGroup() const { return _workerGroup.Get(); }
  // Makes workerGroup the temporary group of these members: of their class and kind, holding
  // no idle spot, and pointing back to this record.
  void Initialize(const std::vector<engine::Handle<Worker>>& workers, Worker_Group* workerGroup,
                  const std::shared_ptr<Temporary_Group>& self);
};

}  // namespace thornveil
