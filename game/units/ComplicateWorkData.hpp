#pragma once
// A two-stage order a worker group holds: the nodes to clean first, the flags they were ordered
// with, and the nodes to work once they are clean. The king fills it; the group keeps it.
#include <vector>

#include "engine/core/Handle.hpp"

namespace thornveil {

class Object_Resources;
class Worker_Group;

struct ComplicateWorkData {
  engine::Handle<Worker_Group> worker_Group;
  std::vector<engine::Handle<Object_Resources>> object_Resources;
  bool isUpgrading = false;
  bool isCleaning = false;
  int upgradeToTier = 0;
  int farmTier = 0;
  bool isHealing = false;
  std::vector<engine::Handle<Object_Resources>> resAfterClean;
};

}  // namespace thornveil
