#pragma once
// The targets a worker group has marked for its running job, with the job's flags. It only
// refers to them: nodes and beasts belong to the scene.
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Beast;
class Object_Resources;

class Worker_Group_Work_Holder : public engine::Component {
 public:
  const std::vector<engine::Handle<Object_Resources>>& Resources() const { return _resources; }
  const std::vector<engine::Handle<Beast>>& Beasts() const { return _beasts; }
  bool IsUpgrading() const { return _isUpgrading; }
  bool IsCleaning() const { return _isCleaning; }

  std::vector<engine::Handle<Object_Resources>> _resources;
  std::vector<engine::Handle<Beast>> _beasts;
  bool _isCleaning = false;
  bool _isUpgrading = false;
};

}  // namespace thornveil
