#include "game/king/Deck_Step_Runner.hpp"

#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_Group_Hover.hpp"
#include "game/units/Worker_Group_Work_Holder.hpp"
#include "game/world/King_Idle_Positions.hpp"

namespace thornveil {

void Deck_Step_Runner::Awake() {
  Instance.Claim(this);
  Worker_Group::groupReadyToOrder = [](Worker_Group* group, bool isForce, bool isTemporaryPositionUsable) {
    if (Deck_Step_Runner* runner = Instance.Get()) runner->GroupReadyToOrder(group, isForce, isTemporaryPositionUsable);
  };
}

void Deck_Step_Runner::OnDestroy() {
  if (Instance.Get() != this) return;
  Instance.Release(this);
  Worker_Group::groupReadyToOrder = nullptr;
}

void Deck_Step_Runner::GroupReadyToOrder(Worker_Group* group, bool isForce, bool isTemporaryPositionUsable) {
  if (!group) return;
  const Worker_Group_Hover* hover = group->_workerGroupHover.Get();
  if (!hover || (hover->isShowing && !isForce)) return;
  if (const Worker_Group_Work_Holder* holder = group->_workerGroupWorkHolder.Get();
      holder && holder->GetCurrentWorkCount() > 0)
    return;
  if (!group->IsJobDone()) return;
  const King_Idle_Positions* set = group->IdlePositions();
  if ((!set || set->IsTemporary()) && group->IsLineUp() && !isTemporaryPositionUsable) return;
  if (group->IsTemporaryGroup()) {
    OnGroupReadyToOrderPhase2(group);
    return;
  }
  engine::Handle<Deck_Step_Runner> self(this);
  group->SeperateWorker(
      false,
      [self](Worker_Group* g) {
        if (Deck_Step_Runner* runner = self.Get()) runner->OnGroupReadyToOrderPhase2(g);
      },
      group);
}

void Deck_Step_Runner::OnGroupReadyToOrderPhase2(Worker_Group* group) {
  if (!group || group->Workers().empty()) return;
  _readyGroups.emplace_back(group);
}

}  // namespace thornveil
