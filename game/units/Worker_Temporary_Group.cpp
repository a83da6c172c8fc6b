/*
 * Stores a worker's temporary membership beside its main group, and resolves which temporary group
 * it acts in.
 */
#include "game/units/Worker_Temporary_Group.hpp"

#include <utility>

#include "game/units/Worker_Group.hpp"

namespace thornveil {

void Worker_Temporary_Group::SetUsingState(bool isUsing, std::shared_ptr<Temporary_Group> temporaryGroup) {
  _isUsing = isUsing;
  _temporaryGroup = std::move(temporaryGroup);
}

void Worker_Temporary_Group::MainWorkerGroup(Worker_Group* group) {
  _mainWorkerGroup = engine::Handle<Worker_Group>(group);
}

// The shared record can outlive the group's task, so isFinish is tested as well as _isUsing.
Worker_Group* Worker_Temporary_Group::ActingGroup() const {
  if (!_isUsing || !_temporaryGroup || _temporaryGroup->isFinish) return nullptr;
  return _temporaryGroup->WorkerGroup();
}

}  // namespace thornveil
