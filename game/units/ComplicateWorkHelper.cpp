/*
 * Waits for the first stage of a two-stage order to be finished, then decides whether the group
 * still has to be pushed on. Setup copies both node lists and arms the check, and Update looks at
 * the nodes once per CHECK_TIMING. When none is left to clean, the check disarms itself before it
 * calls OnWorkersJobDone, so one Setup leads to at most one such call.
 */
#include "game/units/ComplicateWorkHelper.hpp"

#include "engine/core/Engine.hpp"
#include "game/foundation/Game_Clock.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_Group_Work_Holder.hpp"
#include "game/world/Object_Resources.hpp"

namespace thornveil {

void ComplicateWorkHelper::Setup(const NodeList& workSet1, const NodeList& workSet2) {
  _workSet1 = workSet1;
  _workSet2 = workSet2;
  _timeToCheck = CHECK_TIMING;
  _isChecking = true;
}

bool ComplicateWorkHelper::Compare(const NodeList* a, const NodeList* b) {
  if (!a || !b || a->size() != b->size()) return false;
  for (std::size_t i = 0; i < a->size(); ++i)
    if ((*a)[i].Raw() != (*b)[i].Raw()) return false;
  return true;
}

void ComplicateWorkHelper::Update() {
  if (!_isChecking) return;
  if (_timeToCheck > 0.0f) {
    // The list is read on a later Update than the one that ends the countdown, because this branch
    // returns even when the time has just run out.
    _timeToCheck -= Game_Clock::RealDelta();
    return;
  }
  if (_workSet1.empty()) return;
  for (const auto& h : _workSet1) {
    const Object_Resources* node = h.Get();
    // A node gone from the map has nothing left to clean.
    if (node && (!node->IsDead() || !node->IsCleaned())) {
      _timeToCheck = CHECK_TIMING;
      return;
    }
  }
  _isChecking = false;
  _workSet1.clear();
  NodeList second = std::move(_workSet2);
  _workSet2.clear();
  // A holder that is gone compares as null, which never equals the second list, so such a group is
  // nudged too.
  Worker_Group* group = wg ? wg.Get() : gameObject().GetComponent<Worker_Group>();
  if (!group || second.empty()) return;
  const Worker_Group_Work_Holder* holder = group->_workerGroupWorkHolder.Get();
  if (!Compare(holder ? &holder->Resources() : nullptr, &second)) group->OnWorkersJobDone();
}

}  // namespace thornveil
