#pragma once
// The link of a temporary group (hurt or tired members split off to rest) to the group its
// members came from.
#include <vector>

#include "engine/core/Handle.hpp"

namespace thornveil {

class Worker;
class Worker_Group;

struct Temporary_Group {
  engine::Handle<Worker_Group> workerGroup;
  std::vector<engine::Handle<Worker>> workers;

  void Initialize(std::vector<engine::Handle<Worker>> members, Worker_Group* group);
};

}  // namespace thornveil
