#include "game/units/Worker_Group.hpp"

#include <algorithm>

#include "game/units/Object_Command.hpp"
#include "game/units/Work.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerHolder.hpp"
#include "game/units/Worker_Group_Hover.hpp"
#include "game/world/King_Idle_Positions.hpp"

namespace thornveil {

namespace {
constexpr float IDLE_STOP_DISTANCE = 0.1f;

bool IsSpecialGroupClass(worker_group::Classes classes) {
  using C = worker_group::Classes;
  return classes == C::Farmer || classes == C::Builder || classes == C::BuffCaster || classes == C::Pet;
}
}  // namespace

void Worker_Group::RefreshStaminaData(const Stamina_List& table, float fillAmount) {
  _staminaData = table.GetData(std::clamp(fillAmount, 0.0f, 1.0f));
  _staminaDataPreviously = table.GetData(std::clamp(fillAmount + PREVIOUS_STAMINA_STEP, 0.0f, 1.0f));
}

void Worker_Group::OnDestroy() {
  if (_temporaryIdlePosition) engine::Destroy(_temporaryIdlePosition->gameObject.Get());
}

void Worker_Group::Initialize(worker_group::Classes classes, worker_group::SubClasses subClasses, bool isHero,
                              bool isDinoWorkers) {
  _classes = classes;
  _subClasses = subClasses;
  _isHero = isHero;
  _isDinoWorkers = isDinoWorkers;
}

void Worker_Group::AddWorkerToGroup(Worker* worker) {
  if (!worker) return;
  _workers.emplace_back(worker);
  if (WorkerHolder* roster = WorkerHolder::Instance.Get())
    if (WorkerHolder::List* list = roster->ListOf(worker->Classes())) list->emplace_back(worker);
}

void Worker_Group::RemoveWorker(Worker* worker) {
  std::erase_if(_workers, [&](const engine::Handle<Worker>& h) { return !h || h.Raw() == worker; });
}

Worker* Worker_Group::FirstWorker() const {
  for (const auto& h : _workers)
    if (h) return h.Get();
  return nullptr;
}

worker_group::Classes Worker_Group::GetClasses() const {
  const Worker* first = FirstWorker();
  return first ? first->Classes() : _classes;
}

worker_group::Classes Worker_Group::GetPureClasses() const {
  const Worker* first = FirstWorker();
  return first ? first->PureClasses() : _classes;
}

bool Worker_Group::IsFull(int maxWorkerPerGroup) const {
  const int count = static_cast<int>(
      std::count_if(_workers.begin(), _workers.end(), [](const engine::Handle<Worker>& h) { return bool(h); }));
  if (_isHero || _isDinoWorkers || IsSpecialGroupClass(GetClasses())) return count >= MAX_SPECIAL_GROUP_WORKER_AMOUNT;
  return count >= maxWorkerPerGroup;
}

King_Idle_Positions* Worker_Group::IdlePositions() const { return _idlePositions.Get(); }

bool Worker_Group::IsJobDone() const {
  if (const Work* work = _work.Get()) return work->_workData.isJobDone;
  return _isJobDone;
}

void Worker_Group::CheckIsReadyToOrder(bool isForce, bool, Worker*) {
  if (GetClasses() == worker_group::Classes::Pet || isForce) return;
  if (Worker_Group_Hover* hover = _workerGroupHover.Get()) hover->TurnOffHover();
  if (!IsJobDone()) return;
  King_Idle_Positions* idle = IdlePositions();
  if (!idle) return;
  for (const auto& h : _workers)
    if (Worker* w = h.Get())
      w->ObjectCommand()->Move(idle->transform().Position(), nullptr, IDLE_STOP_DISTANCE, nullptr,
                               Object_Movement::BypassNavMesh::No, Object_Movement::AgentWarp::Yes);
}

void Worker_Group::IsJobDone(Worker* worker, bool isUseFarmGroupTier, bool isFromAutoBattler, bool isFromBuyIap) {
  onJobDone.Raise(worker, isUseFarmGroupTier, isFromAutoBattler, isFromBuyIap);
  // Every hand must be free: a member with piles walks to them, one carrying hands in first.
  bool busy = false;
  const bool hadPickUpLeft = IsGroupHadPickUpDataLeft();
  for (const auto& h : _workers) {
    Worker* w = h.Get();
    if (!w || w->IsHurt()) continue;
    w->CheckPickUpStatus();
    const bool idle = w->ObjectState()->CurrentState() == Object_State::State::Idle;
    if (!w->PickupDatas().empty()) {
      if (idle && !w->IsWalkingToDropItems() && !w->HasPendingReservation()) w->WalkToDropItems();
      busy = true;
    } else if (w->ObjectInventory()->currentResources > 0) {
      if (idle) w->ReDelivery();
      busy = true;
    } else if (hadPickUpLeft) {
      w->TryToStealOtherPickUpWork(true);
    }
  }
  if (busy) return;
  if (Work* work = _work.Get()) work->_workData.isJobDone = true;
  _isJobDone = true;
  CheckIsReadyToOrder(false, false, nullptr);
}

ResourceDropController::DataPtr Worker_Group::StealOtherPickUp(Worker* worker) {
  for (const auto& h : _workers) {
    Worker* other = h.Get();
    if (!other || other == worker) continue;
    const auto& list = other->PickupDatas();
    if (list.size() == 1 && list.front() && list.front()->quantity == 1) continue;
    for (std::size_t i = list.size(); i-- > 0;) {
      ResourceDropController::DataPtr data = list[i];
      if (!data || data->IsResourceEmpty()) continue;
      if (data->quantity <= 1) other->RemovePickUpNode(data);
      return data;
    }
  }
  return nullptr;
}

bool Worker_Group::IsGroupHadPickUpDataLeft() const {
  for (const auto& h : _workers) {
    const Worker* other = h.Get();
    if (!other) continue;
    const auto& list = other->PickupDatas();
    if (list.size() == 1 && list.front() && list.front()->quantity == 1) continue;
    for (const auto& data : list)
      if (data && !data->IsResourceEmpty()) return true;
  }
  return false;
}

void Worker_Group::RefreshGroupHealtyByOfflineTimePass() {
  for (const auto& h : _workers)
    if (Worker* w = h.Get()) w->RefreshHurtState();
}

void Worker_Group::ReloginReposition() {
  // Each member stands at once where its walk to the group's spots would end.
  for (const auto& h : _workers)
    if (Worker* w = h.Get()) w->transform().SetPosition(IdlePositions() ? IdlePositions()->transform().Position()
                                                                          : transform().Position());
}

void Worker_Group::SeperateWorker(bool /*isFromInitialize*/, std::function<void(Worker_Group*)> callback,
                                  Worker_Group* callbackWorkerGroup) {
  if (callback) callback(callbackWorkerGroup);
}

}  // namespace thornveil
