#pragma once
// On every worker: whether it is in a temporary group now, that group's record, and the group it
// belongs to and returns to.
#include <memory>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "game/units/Temporary_Group.hpp"

namespace thornveil {

class Worker_Group;

class Worker_Temporary_Group : public engine::Component {
 public:
  bool _isUsing = false;
  std::shared_ptr<Temporary_Group> _temporaryGroup;
  engine::Handle<Worker_Group> _mainWorkerGroup;

  bool IsUsing() const { return _isUsing; }
  const std::shared_ptr<Temporary_Group>& TemporaryGroup() const { return _temporaryGroup; }
  Worker_Group* MainWorkerGroup() const { return _mainWorkerGroup.Get(); }
  void MainWorkerGroup(Worker_Group* group);
  void SetUsingState(bool isUsing, std::shared_ptr<Temporary_Group> temporaryGroup);
  // The temporary group the worker acts in while it is in one that has not ended, else null.
  Worker_Group* ActingGroup() const;
};

}  // namespace thornveil
