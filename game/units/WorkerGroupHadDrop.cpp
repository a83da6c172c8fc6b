/*
 * Keeps a list of groups that reported drops and lets a worker take a pile from one of them.
 * Register adds through the Instance. StealDropNow asks the last entry first and pops it when it
 * yields nothing; a group that does yield stays listed for the next call.
 */
#include "game/units/WorkerGroupHadDrop.hpp"

#include <algorithm>

#include "game/units/Worker_Group.hpp"

namespace thornveil {

void WorkerGroupHadDrop::Register(Worker_Group* group) {
  if (WorkerGroupHadDrop* registry = Instance.Get()) registry->AddWorkerGroup(group);
}

void WorkerGroupHadDrop::AddWorkerGroup(Worker_Group* group) {
  if (!group) return;
  // The handle must also be live: a new group can get the address of a destroyed one, and
  // comparing Raw alone would take it for already listed.
  if (std::any_of(_workerGroups.begin(), _workerGroups.end(),
                  [&](const engine::Handle<Worker_Group>& h) { return h.Raw() == group && h; }))
    return;
  _workerGroups.emplace_back(group);
}

ResourceDropController::DataPtr WorkerGroupHadDrop::StealDropNow(Worker* worker) {
  // The loop below dereferences back() without a test, so destroyed groups must be gone first.
  std::erase_if(_workerGroups, [](const engine::Handle<Worker_Group>& h) { return !h; });
  while (!_workerGroups.empty()) {
    if (auto data = _workerGroups.back()->StealOtherPickUp(worker)) return data;
    _workerGroups.pop_back();
  }
  return nullptr;
}

}  // namespace thornveil
