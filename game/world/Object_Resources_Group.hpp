#pragma once
// Nodes worked together, the plots of one farm. So far the nodes and the working flag the
// node's marking mirrors.
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Object_Resources;

class Object_Resources_Group : public engine::Component {
 public:
  bool isUseSameTier = false;
  std::vector<engine::Handle<Object_Resources>> resources;

  const std::vector<engine::Handle<Object_Resources>>& Resources() const { return resources; }
  bool IsWorking() const { return _isWorking; }
  void IsWorking(bool value) { _isWorking = value; }
  int TargetFarmingTier() const { return _targetFarmingTier; }
  void TargetFarmingTier(int value) { _targetFarmingTier = value; }

 private:
  bool _isWorking = false;
  int _targetFarmingTier = -1;
};

}  // namespace thornveil
