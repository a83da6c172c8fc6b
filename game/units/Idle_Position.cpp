/*
 * Shares out standing room among idle groups. TakeIdleSet gives a group a centre set, or its own
 * temporary set plus a place in the queue, and ReleaseIdleSet undoes this. Giving back a centre
 * set runs QueueCalculate, which offers it to the front group and then lines the rest up again
 * through QueuingUpdate. The two group lists and the queue index are shared by all of these, and
 * PositionTypeChanged takes a group out of its old list before it enters the centre one.
 */
#include "game/units/Idle_Position.hpp"

#include <algorithm>

#include "engine/core/Random.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/units/WorkerBuffsInventory.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/units/Object_Command.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/world/CalculateDistance.hpp"
#include "game/world/King_Idle_Positions.hpp"

namespace thornveil {

using engine::GameObject;
using engine::Handle;

void Idle_Position::Awake() { Instance.Claim(this); }
void Idle_Position::OnDestroy() { Instance.Release(this); }

Idle_Position* Idle_Position::Build(GameObject& object) {
  auto* area = object.AddComponent<Idle_Position>();
  // A child that carries a spot set counts as a set whatever its name; the queue name is tested
  // only on the others.
  for (GameObject* child : object.Children()) {
    if (auto* set = child->GetComponent<King_Idle_Positions>())
      area->_idlePositions.emplace_back(set);
    else if (child->Name() == QUEUE_NAME)
      for (GameObject* spot : child->Children()) area->_queueTransforms.emplace_back(spot);
  }
  return area;
}

King_Idle_Positions* Idle_Position::GetKingIdlePosition() const {
  // Earlier sets win: with the first in use and the second and third free, the second is returned.
  for (const auto& h : _idlePositions)
    if (King_Idle_Positions* set = h.Get(); set && !set->IsUsing()) return set;
  return nullptr;
}

std::optional<Idle_Position::TemporaryIdlePositionData> Idle_Position::GetTemporaryIdlePosition(Worker_Group* group) {
  if (!group || group->GetClasses() == worker_group::Classes::Pet) return std::nullopt;
  const glm::vec3 at = CalculateDistance::GetBasicRandomPosition().value_or(SettingConst::DefaultErrorPosition());
  // Each call makes a new object, so TakeIdleSet stores the result on the group and asks only when
  // there is none.
  GameObject* object = GameObject::Create(group->gameObject().Name() + TEMPORARY_NAME_SUFFIX, &gameObject());
  object->transform().SetPosition(at);
  auto* set = object->AddComponent<King_Idle_Positions>();
  set->GeneratePositions(TEMPORARY_GROUP_RADIUS, TEMPORARY_GROUP_GAP);
  // The set is not added to _idlePositions, so no other group can be given it. The flag also keeps
  // its owner out of the centre list and stops its release from moving the queue.
  set->IsTemporary(true);
  return TemporaryIdlePositionData{Handle<Worker_Group>(group), Handle<King_Idle_Positions>(set), Handle<GameObject>(object)};
}

// Takes the group out of whichever list holds it, then adds it to the centre list if the set is a
// centre one. A temporary set adds nothing here, so the caller must follow with AddGroupToQueuing,
// which puts the group at the end of the queue.
void Idle_Position::PositionTypeChanged(Worker_Group* group, King_Idle_Positions* set, bool isOnlyRemove) {
  if (!group || !set) return;
  auto same = [&](const Handle<Worker_Group>& h) { return h.Raw() == group; };
  auto centre = std::find_if(_workerGroupsInCenterIdlePosition.begin(), _workerGroupsInCenterIdlePosition.end(), same);
  if (centre != _workerGroupsInCenterIdlePosition.end()) {
    _workerGroupsInCenterIdlePosition.erase(centre);
  } else {
    auto queued = std::find_if(_workerGroupsInTemporaryIdlePosition.begin(), _workerGroupsInTemporaryIdlePosition.end(), same);
    if (queued != _workerGroupsInTemporaryIdlePosition.end()) _workerGroupsInTemporaryIdlePosition.erase(queued);
  }
  if (isOnlyRemove || set->IsTemporary()) return;
  _workerGroupsInCenterIdlePosition.emplace_back(group);
}

void Idle_Position::AddGroupToQueuing(Worker_Group* group) {
  if (!group) return;
  for (const auto& h : _workerGroupsInTemporaryIdlePosition)
    if (h.Raw() == group) return;
  _workerGroupsInTemporaryIdlePosition.emplace_back(group);
}

void Idle_Position::Purge(std::vector<Handle<Worker_Group>>& list) {
  std::erase_if(list, [](const Handle<Worker_Group>& h) { return !h; });
}

void Idle_Position::QueueCalculate(Worker_Group* group, bool isCheckOrder) {
  // The calls below run other groups' orders, so the group is held by handle and looked up again
  // before its own order check.
  Handle<Worker_Group> given(group);
  Purge(_workerGroupsInTemporaryIdlePosition);
  if (!_workerGroupsInTemporaryIdlePosition.empty()) {
    Worker_Group* front = _workerGroupsInTemporaryIdlePosition.front().Get();
    // If the front group gets a centre set it leaves the queue here, so the re-lining further down
    // already closes the gap.
    TakeIdleSet(front);
    front->CheckIsReadyToOrder(false, false, nullptr);
  }
  QueuingUpdate();
  if (Worker_Group* g = given.Get(); g && isCheckOrder) g->CheckIsReadyToOrder(false, false, nullptr);
}

bool Idle_Position::IsSnoozed(const Worker_Group* group) {
  if (!group) return false;
  Scriptable_Object_Holder* holder = DataHolder::Data();
  const Save::Data* world = holder ? holder->SaveData() : nullptr;
  if (!world) return false;
  // Snooze rows are matched by the group object's name, so a renamed group no longer counts as
  // snoozed. Without save data no group does.
  const std::string& name = group->gameObject().Name();
  const auto& rows = world->bubbleReductionInventory.datas;
  return std::any_of(rows.begin(), rows.end(), [&](const auto& row) { return row.uid == name; });
}

void Idle_Position::QueuingUpdate() {
  // Spots are dealt again from the front on each re-lining; an index left over from the last one
  // would push groups back.
  _queuePositionIndex = 0;
  _isQueueFullNow = false;
  // Copied: a move's side effects must not change the walk under it.
  const auto queue = _workerGroupsInTemporaryIdlePosition;
  for (const auto& h : queue) {
    Worker_Group* group = h.Get();
    if (!group || IsSnoozed(group)) continue;
    // Once a group has overflowed, those behind it are not moved and stay where they stand.
    if (_isQueueFullNow) break;
    QueuingUpdateForOneGroup(group);
  }
}

void Idle_Position::MoveTo(Worker* worker, glm::vec3 position) {
  ++queueMoves;
  worker->ObjectCommand()->Move(position, nullptr, QUEUE_STOP_DISTANCE, nullptr, Object_Movement::BypassNavMesh::No,
                                Object_Movement::AgentWarp::Yes);
}

void Idle_Position::MoveToOwnSet(Worker* worker, Worker_Group* group) {
  King_Idle_Positions* set = group ? group->IdlePositions() : nullptr;
  // A group that holds no set at the moment can still own a temporary one, and its workers are
  // sent there.
  if (!set && group && group->_temporaryIdlePosition) set = group->_temporaryIdlePosition->idlePosition.Get();
  if (!set) return;
  // When the points have all been taken, workers share random ones rather than being left without
  // a target.
  MoveTo(worker, set->GetUnusedPosition().value_or(set->GetRandomPosition()));
}

// Deals queue spots to the members from the shared index onward and sends the rest to the group's
// own set. With 10 spots and the index at 8, a group of 5 puts two on spots 8 and 9, and three go
// to their own set, which marks the queue as full.
void Idle_Position::QueuingUpdateForOneGroup(Worker_Group* group) {
  if (!group) return;
  const bool isHealingOrResting = group->IsHealingOrResting();
  // The group's own set is only its members' to stand on: they take its points afresh.
  if (King_Idle_Positions* own = group->IdlePositions(); own && own->IsTemporary()) own->ResetPooling();
  const auto members = group->Workers();
  for (const auto& h : members) {
    Worker* worker = h.Get();
    if (!worker) continue;
    if (isHealingOrResting || _queuePositionIndex >= static_cast<int>(_queueTransforms.size())) {
      // A worker whose heal timer is still running is left where it is; one without a record is
      // moved.
      const Save_Workers::Data* record = worker->SaveData();
      if (!record || record->healTimer <= 0.0f) MoveToOwnSet(worker, group);
      _isQueueFullNow = true;
      continue;
    }
    GameObject* spot = _queueTransforms[static_cast<std::size_t>(_queuePositionIndex)].Get();
    // The index advances even if the marker is gone, so a missing marker leaves a gap and does not
    // shift later workers.
    ++_queuePositionIndex;
    if (spot) MoveTo(worker, spot->transform().Position());
  }
}

// Continues from the index the last re-lining left, so a worker who arrives later gets the next
// spot without moving the others.
void Idle_Position::QueuingUpdateForOneWorker(Worker* worker, bool isGroupHealingOrResting) {
  if (!worker) return;
  if (isGroupHealingOrResting || _queuePositionIndex >= static_cast<int>(_queueTransforms.size())) {
    MoveToOwnSet(worker, worker->DynamicWorkerGroup());
    _isQueueFullNow = true;
    return;
  }
  GameObject* spot = _queueTransforms[static_cast<std::size_t>(_queuePositionIndex)].Get();
  ++_queuePositionIndex;
  if (spot) MoveTo(worker, spot->transform().Position());
}

// Draws at random as many times as there are entries, then scans in order. Draws can repeat, so
// with 3 workers of whom one lacks the buff, all three draws may miss it; the scan still finds it.
// Groups are picked in the same way, and null means no centre worker lacks the buff.
Worker* Idle_Position::GetNonBuffWorker(int buffType) const {
  if (_workerGroupsInCenterIdlePosition.empty()) return nullptr;
  const auto type = static_cast<WorkerBuffsInventory::BuffType>(buffType);
  auto lacks = [&](const Handle<Worker>& h) { return h && !h->IsBuffCasterBuffed(type); };
  auto fromGroup = [&](const Worker_Group* group) -> Worker* {
    if (!group || group->Workers().empty()) return nullptr;
    const auto& workers = group->Workers();
    const int count = static_cast<int>(workers.size());
    for (int i = 0; i < count; ++i) {
      const auto& pick = workers[static_cast<std::size_t>(engine::Random::Range(0, count))];
      if (lacks(pick)) return pick.Get();
    }
    for (const auto& h : workers)
      if (lacks(h)) return h.Get();
    return nullptr;
  };
  const int groups = static_cast<int>(_workerGroupsInCenterIdlePosition.size());
  for (int i = 0; i < groups; ++i)
    if (Worker* found =
            fromGroup(_workerGroupsInCenterIdlePosition[static_cast<std::size_t>(engine::Random::Range(0, groups))].Get()))
      return found;
  for (const auto& h : _workerGroupsInCenterIdlePosition)
    if (Worker* found = fromGroup(h.Get())) return found;
  return nullptr;
}

// A pet, healing, resting or snoozed group returns at once and keeps whatever it holds. For the
// others a free centre set comes first, even before one already held.
void Idle_Position::TakeIdleSet(Worker_Group* group) {
  if (!group || group->GetClasses() == worker_group::Classes::Pet || group->IsHealingOrResting() || IsSnoozed(group))
    return;
  King_Idle_Positions* held = group->IdlePositions();
  if (King_Idle_Positions* free = GetKingIdlePosition()) {
    // Held before the old set goes back, so the group the queue moves up cannot take it.
    free->IsUsing(true);
    // Must come before the new set is stored, because ReleaseIdleSet clears _idlePositions and
    // would otherwise give back the set just taken. For a temporary set this only takes the group
    // out of the queue; for a centre set it also moves the queue up.
    if (held) ReleaseIdleSet(group, false);
    group->_idlePositions = Handle<King_Idle_Positions>(free);
    PositionTypeChanged(group, free, false);
    return;
  }
  if (held && !held->IsTemporary()) return;
  if (!group->_temporaryIdlePosition) group->_temporaryIdlePosition = GetTemporaryIdlePosition(group);
  if (!group->_temporaryIdlePosition) return;
  King_Idle_Positions* own = group->_temporaryIdlePosition->idlePosition.Get();
  if (!own) return;
  own->IsUsing(true);
  group->_idlePositions = Handle<King_Idle_Positions>(own);
  PositionTypeChanged(group, own, false);
  // PositionTypeChanged has just removed any earlier entry, so a group that settles on its
  // temporary set again goes to the back.
  AddGroupToQueuing(group);
}

void Idle_Position::ReleaseIdleSet(Worker_Group* group, bool isCheckOrder) {
  King_Idle_Positions* set = group ? group->IdlePositions() : nullptr;
  if (!set) return;
  // The set is freed and the group taken off its list before QueueCalculate runs. The front group
  // can then find the set, and the leaving group cannot be that front.
  set->IsUsing(false);
  set->ResetPooling();
  group->_idlePositions = Handle<King_Idle_Positions>();
  PositionTypeChanged(group, set, true);
  if (!set->IsTemporary()) QueueCalculate(group, isCheckOrder);
}

}  // namespace thornveil
