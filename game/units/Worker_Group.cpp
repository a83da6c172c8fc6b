#include "game/units/Worker_Group.hpp"

#include <algorithm>

#include "game/beasts/Beast.hpp"
#include "game/data/Costs.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/foundation/TimeTick.hpp"
#include "game/units/Base_Object.hpp"
#include "game/units/ClassChecker.hpp"
#include "game/units/ComplicateWorkHelper.hpp"
#include "game/units/Object_Command.hpp"
#include "game/units/Object_Inventory.hpp"
#include "game/units/Object_State.hpp"
#include "game/units/Work.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerHolder.hpp"
#include "game/units/Worker_Group_Hover.hpp"
#include "game/units/Worker_Group_Work_Holder.hpp"
#include "game/units/Worker_Hurt.hpp"
#include "game/world/King_Idle_Positions.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Group.hpp"

namespace thornveil {

namespace {
constexpr float IDLE_STOP_DISTANCE = 0.1f;

bool IsSpecialGroupClass(worker_group::Classes classes) {
  using C = worker_group::Classes;
  return classes == C::Farmer || classes == C::Builder || classes == C::BuffCaster || classes == C::Pet;
}

// The members as they stand now: a walk over it survives calls that change the member list.
std::vector<Worker*> Members(const std::vector<engine::Handle<Worker>>& workers) {
  std::vector<Worker*> out;
  out.reserve(workers.size());
  for (const auto& h : workers)
    if (Worker* w = h.Get()) out.push_back(w);
  return out;
}

bool AnyMemberHurt(const std::vector<Worker*>& members) {
  return std::any_of(members.begin(), members.end(), [](Worker* w) { return w->IsHurt(); });
}

bool AllMembersIdle(const std::vector<Worker*>& members) {
  return std::all_of(members.begin(), members.end(),
                     [](Worker* w) { return w->ObjectState()->CurrentState() == Object_State::State::Idle; });
}

float TemporaryHealTimer(Worker* w) {
  const Worker_Hurt* hurt = w->WorkerHurt();
  return hurt ? hurt->TemporaryHealTimer() : 0.0f;
}

Save::Data* CurrentWorld() {
  Save* save = SaveStatic::Save();
  return save ? save->GetWorldData(-1) : nullptr;
}

Save_Work_Lists* WorkList() {
  Save::Data* world = CurrentWorld();
  return world ? &world->save_Work_Lists : nullptr;
}

void Order(Worker* worker, Object_Resources* node, const engine::Handle<Worker_Group>& group) {
  worker->ObjectCommand()->OrderToAction(
      node,
      [group] {
        if (Worker_Group* g = group.Get()) g->OnWorkersJobDone();
      },
      false);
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

// ---------------------------------------------------------------- the job cycle

void Worker_Group::TargetToBuild(Object_Resources* node) { _targetToBuilt = engine::Handle<Object_Resources>(node); }
void Worker_Group::TargetToUpgrade(Object_Resources* node) {
  _targetToUpgrade = engine::Handle<Object_Resources>(node);
}

void Worker_Group::AddQueueList(worker_group::Classes classes, const NodeList& resources, bool isUpgrading_,
                                bool isCleaning_, int upgradeToTier_, int farmTier, bool /*isHealing*/,
                                bool /*isNotShowAcceptedHover*/, float eta, bool isFromLogin) {
  _isFromLogin = isFromLogin;
  _harvesterRequestState = HarvesterRequestState::None;
  isUpgrading = isUpgrading_;
  isCleaning = isCleaning_;
  upgradeToTier = upgradeToTier_;
  _isHealing = false;
  if (Work* work = _work.Get()) work->AddWork(classes, resources);
  _isJobDone = false;
  if (Worker* first = FirstWorker()) {
    const Save_Workers::Data* record = first->SaveData();
    MarkResources(record ? record->uid : std::string(), true, isUpgrading_, isCleaning_, upgradeToTier_, farmTier,
                  false, eta);
    _eta = eta;
  }
  WaitBeforeWork(false, false, false);
}

void Worker_Group::AddQueueList(worker_group::Classes classes, const BeastList* beasts, bool /*isNotShowAcceptedHover*/,
                                float eta) {
  _harvesterRequestState = HarvesterRequestState::None;
  isUpgrading = false;
  isCleaning = false;
  upgradeToTier = -1;
  _isHealing = false;
  if (!beasts) return;
  if (Work* work = _work.Get()) work->AddWork(classes, *beasts);
  _isJobDone = false;
  if (Worker* first = FirstWorker()) {
    const Save_Workers::Data* record = first->SaveData();
    MarkResources(record ? record->uid : std::string(), true, false, false, -1, -1, false, eta);
    _eta = eta;
  }
  ClearWorkersJobs();
  WaitBeforeWork(false, false, false);
}

void Worker_Group::AddQueueListHealing(worker_group::Classes classes, const NodeList& houses,
                                       bool /*isNotShowAcceptedHover*/) {
  _harvesterRequestState = HarvesterRequestState::None;
  upgradeToTier = -1;
  isUpgrading = false;
  isCleaning = false;
  _isHealing = true;
  if (Work* work = _work.Get()) work->AddWork(classes, houses);
  _isJobDone = false;
  if (Worker* first = FirstWorker()) {
    const Save_Workers::Data* record = first->SaveData();
    MarkResources(record ? record->uid : std::string(), true, false, false, -1, -1, true, 0.0f);
  }
  // Marking clears the holder's healing flag.
  if (Worker_Group_Work_Holder* holder = _workerGroupWorkHolder.Get()) holder->IsHealing(true);
  // The houses share out their beds and queues; until then the job stays open and ends when
  // the heal does (ForceRunOnWorkersJobDone).
}

void Worker_Group::SetComplicateWorkData(const ComplicateWorkData& complicateWorkData) {
  _complicateWorkData = complicateWorkData;
  ComplicateWorkHelper* helper = _complicateWorkHelper.Get();
  if (!helper) helper = gameObject().GetComponent<ComplicateWorkHelper>();
  if (!helper) helper = gameObject().AddComponent<ComplicateWorkHelper>();
  _complicateWorkHelper = helper;
  helper->wg = engine::Handle<Worker_Group>(this);
  helper->Setup(_complicateWorkData.object_Resources, _complicateWorkData.resAfterClean);
}

void Worker_Group::MarkResources(const std::string& workerUID, bool isMark, bool isUpgrading_, bool isCleaning_,
                                 int upgradeToTier_, int farmTier, bool isNotSave, float eta) {
  Work* work = _work.Get();
  Worker_Group_Work_Holder* holder = _workerGroupWorkHolder.Get();
  if (!work || !holder) return;
  Work_Data& data = work->_workData;
  if (data.resources.size() > 1)
    std::stable_sort(data.resources.begin(), data.resources.end(), [](const auto& a, const auto& b) {
      const float da = a ? glm::length(a->transform().Position()) : 0.0f;
      const float db = b ? glm::length(b->transform().Position()) : 0.0f;
      return da < db;
    });
  for (const auto& h : data.resources)
    if (Object_Resources* node = h.Get())
      holder->AddAndMarkObjectResource(node, isMark, isUpgrading_, isCleaning_, upgradeToTier_, farmTier);
  for (const auto& h : data.beasts)
    if (Beast* beast = h.Get()) holder->AddBeast(beast);
  if (isNotSave) return;
  if (Save_Work_Lists* list = WorkList())
    list->AddWork(data, *holder, workerUID, eta, GetPureClasses() == worker_group::Classes::Builder);
  _eta = eta;
  dropLeft = 0;
  if (!ClassChecker::IsResourceBasedClass(GetClasses())) return;
  int level = 1;
  if (!data.resources.empty() && data.resources.front())
    if (const Object_Resources_Data* row = data.resources.front()->ObjectResourceData()) level = row->level;
  const Scriptable_Object_Holder* dataHolder = DataHolder::Data();
  const int gather =
      dataHolder && dataHolder->GameDatabase ? dataHolder->GameDatabase->Costs_().GetGatherValue(GetClasses(), level) : 0;
  dropLeft += gather * static_cast<int>(Members(_workers).size());
}

void Worker_Group::WaitBeforeWork(bool isOnlyIdleWorker, bool isFromNewWorker, bool isFromCompleteJob) {
  const auto& commanding = isCommanderCommanding.Get();
  if (isFromNewWorker || !commanding || !commanding(this)) {
    RunFromWorkHolder(isOnlyIdleWorker, isFromNewWorker, isFromCompleteJob);
    return;
  }
  if (waitForCommanderCommanding) StopRoutine(waitForCommanderCommanding);
  waitForCommanderCommanding = StartRoutine(WaitForCommanderCommanding(isOnlyIdleWorker, false, isFromCompleteJob));
}

engine::Routine Worker_Group::WaitForCommanderCommanding(bool isOnlyIdleWorker, bool isFromNewWorker,
                                                         bool isFromCompleteJob) {
  for (;;) {
    const auto& commanding = isCommanderCommanding.Get();
    if (!commanding || !commanding(this)) break;
    co_await engine::WaitFrame{};
  }
  waitForCommanderCommanding = {};
  RunFromWorkHolder(isOnlyIdleWorker, isFromNewWorker, isFromCompleteJob);
}

void Worker_Group::ReleaseIdleSpotForWork() {
  if (Idle_Position* area = Idle_Position::Instance.Get()) area->ReleaseIdleSet(this, false);
}

void Worker_Group::WalkHome(Worker* worker, bool isArriveCheck) {
  King_Idle_Positions* set = IdlePositions();
  if (!set)
    if (Idle_Position* area = Idle_Position::Instance.Get()) {
      area->TakeIdleSet(this);
      set = IdlePositions();
    }
  if (!set || !worker) return;
  Object_Command::OnArrive arrive;
  if (isArriveCheck) {
    engine::Handle<Worker_Group> self(this);
    arrive = [self](Worker*) {
      if (Worker_Group* g = self.Get()) g->CheckIsReadyToOrder(false, false, nullptr);
    };
  }
  worker->ObjectCommand()->Move(set, std::move(arrive), IDLE_STOP_DISTANCE, nullptr, Object_Movement::BypassNavMesh::No,
                                Object_Movement::AgentWarp::Yes);
}

void Worker_Group::RunFromWorkHolder(bool isOnlyIdleWorker, bool isFromNewWorker, bool isFromCompleteJob) {
  Worker_Group_Work_Holder* holder = _workerGroupWorkHolder.Get();
  const std::vector<Worker*> members = Members(_workers);
  std::vector<Worker*> chosen;
  if (isOnlyIdleWorker) {
    const bool isSpent = ClassChecker::IsResourceBasedClass(GetClasses()) && dropLeft <= 0 &&
                         !(holder && holder->IsCleaning());
    for (Worker* w : members) {
      if (!w->IsOrderFinished() || w->IsHurt()) continue;
      if (isSpent)
        WalkHome(w, false);
      else
        chosen.push_back(w);
    }
  } else {
    chosen = members;
  }
  ReleaseIdleSpotForWork();
  if (chosen.empty() || !holder) return;
  if (ClassChecker::IsBuffCaster(GetClasses()) && !isFromCompleteJob) return;  // the caster works on its own
  if (holder->GetUpgradingObjectResourcesCount() > 0 || holder->GetObjectResourcesUnfinishedCount() > 0) {
    NodeList targets = holder->Resources();
    AssignEqualWork(targets, chosen, -1, false);
  } else if (holder->GetBeastsUnfinishedCount() > 0) {
    BeastList beasts = holder->Beasts();
    AssignEqualBeast(beasts, chosen, false);
  } else if (!_complicateWorkData.resAfterClean.empty()) {
    OnWorkersJobDone();
  } else if (isFromNewWorker) {
    return;
  } else if (std::any_of(members.begin(), members.end(), [](Worker* w) { return !w->IsOrderFinished(); })) {
    return;
  } else {
    for (Worker* w : Members(_workers)) {
      w->StopAllWork();
      WalkHome(w, true);
    }
  }
}

void Worker_Group::RunFromWorkHolder(Worker* worker) {
  Worker_Group_Work_Holder* holder = _workerGroupWorkHolder.Get();
  if (!worker) return;
  ReleaseIdleSpotForWork();
  if (!holder) return;
  const std::vector<Worker*> one{worker};
  if (holder->GetUpgradingObjectResourcesCount() > 0 || holder->GetObjectResourcesUnfinishedCount() > 0) {
    NodeList targets = holder->Resources();
    AssignEqualWork(targets, one, -1, true);
  } else if (holder->GetBeastsUnfinishedCount() > 0) {
    BeastList beasts = holder->Beasts();
    AssignEqualBeast(beasts, one, false);
  }
}

bool Worker_Group::IsAlreadyDone(const Object_Resources* node) const {
  if (!node) return true;
  const Worker_Group_Work_Holder* holder = _workerGroupWorkHolder.Get();
  using C = worker_group::Classes;
  if (holder && holder->IsCleaning()) {
    const C c = node->worker_Group_Type;
    if (c == C::Harvester || c == C::Woodcutter || c == C::Miner) return node->IsCleaned();
  }
  if (holder && holder->IsUpgrading()) {
    if (const Save_Damaged_Resources::Data* row = const_cast<Object_Resources*>(node)->DamagedData())
      return row->tier != upgradeToTier;
  }
  return node->IsDead();
}

Object_Resources* Worker_Group::GetNearestWork(NodeList& targets, glm::vec3 position) const {
  std::erase_if(targets, [](const engine::Handle<Object_Resources>& h) { return !h; });
  Object_Resources* best = nullptr;
  float bestDistance = 0.0f;
  for (const auto& h : targets) {
    Object_Resources* node = h.Get();
    if (!node || IsAlreadyDone(node)) continue;
    const float d = glm::distance(node->transform().Position(), position);
    if (!best || d < bestDistance) {
      best = node;
      bestDistance = d;
    }
  }
  return best;
}

void Worker_Group::AssignEqualWork(NodeList& targets, const std::vector<Worker*>& workers, int farmGroupTier,
                                   bool isForce) {
  std::erase_if(targets, [](const engine::Handle<Object_Resources>& h) { return !h; });
  if (workers.empty()) return;
  std::vector<engine::Handle<Worker>> unsent;
  for (Worker* w : workers) unsent.emplace_back(w);
  if (targets.empty()) {
    for (const auto& h : unsent)
      if (Worker* w = h.Get()) WalkHome(w, false);
    return;
  }
  // The orders' callbacks may change the list given; the share-out walks its own copy.
  NodeList list = targets;
  const engine::Handle<Worker_Group> self(this);
  auto qualifies = [&](Worker* w) {
    if (farmGroupTier < 0) return true;
    return isForce || w->IsOrderFinished();
  };
  for (std::size_t t = 0; t < list.size() && !unsent.empty(); ++t) {
    Object_Resources* node = list[t].Get();
    if (!node || IsAlreadyDone(node) || node->IsHadAnyWorkersWorkingOn()) continue;
    for (std::size_t i = unsent.size(); i-- > 0;) {
      Worker* w = unsent[i].Get();
      if (!w || !qualifies(w)) continue;
      if (farmGroupTier < 0) w->StopAllWork();
      unsent.erase(unsent.begin() + static_cast<std::ptrdiff_t>(i));
      Order(w, node, self);
      break;
    }
    if (!self) return;
  }
  for (const auto& h : unsent) {
    Worker* w = h.Get();
    if (!w || !qualifies(w)) continue;
    if (farmGroupTier < 0) w->StopAllWork();
    Order(w, GetNearestWork(list, w->transform().Position()), self);
    if (!self) return;
  }
}

void Worker_Group::AssignEqualBeast(BeastList& beasts, const std::vector<Worker*>& workers, bool /*isForce*/) {
  // The nearest living beast to each hunter; the share by attacker caps comes with the hunts.
  std::erase_if(beasts, [](const engine::Handle<Beast>& h) { return !h; });
  const BeastList list = beasts;
  const engine::Handle<Worker_Group> self(this);
  for (Worker* w : workers) {
    if (!w) continue;
    Beast* best = nullptr;
    float bestDistance = 0.0f;
    for (const auto& h : list) {
      Beast* beast = h.Get();
      if (!beast || beast->IsDead()) continue;
      const float d = glm::distance(beast->transform().Position(), w->transform().Position());
      if (!best || d < bestDistance) {
        best = beast;
        bestDistance = d;
      }
    }
    Base_Object* body = best ? best->gameObject().GetComponent<Base_Object>() : nullptr;
    w->ObjectCommand()->OrderToAction(body, [self] {
      if (Worker_Group* g = self.Get()) g->OnWorkersJobDone();
    });
    if (!self) return;
  }
}

void Worker_Group::IsJobDone(Worker* worker, bool isUseFarmGroupTier, bool isFromExcite, bool isFromBuyIap) {
  onJobDone.Raise(worker, isUseFarmGroupTier, isFromExcite, isFromBuyIap);
  if (IsJobDone()) {
    King_Idle_Positions* set = IdlePositions();
    if (isFromBuyIap && set)
      CheckIsReadyToOrder(false, false, nullptr);
    else if (isFromExcite && set && !set->IsTemporary())
      CheckIsReadyToOrder(true, false, nullptr);
    return;
  }
  if (!worker) return;
  Worker_Group_Work_Holder* holder = _workerGroupWorkHolder.Get();
  Object_Resources* target = worker->ObjectCommand()->TargetResource();
  const engine::Handle<Worker_Group> self(this);
  if (holder && holder->IsCleaning()) {
    if (target && !target->IsCleaned()) {
      Order(worker, target, self);
      return;
    }
    if (holder->GetCurrentWorkCount() > 0) {
      AssignIdleWorkerToHelpOther(nullptr);
      return;
    }
  } else if (target && !target->IsDead() &&
             (!ClassChecker::IsResourceBasedClass(GetClasses()) || dropLeft > 0)) {
    if (isUseFarmGroupTier)
      WorkOnFarmSameTier(worker, target->_resourceGroup.Get());
    else
      Order(worker, target, self);
    return;
  }
  const worker_group::Classes classes = GetClasses();
  if ((ClassChecker::IsFarmer(classes) || ClassChecker::IsBuilder(classes)) && IsCurrentWorkNotFinished()) {
    AssignIdleWorkerToHelpOther(nullptr);
    return;
  }
  worker->StopAllWork();
  if (!ClassChecker::IsResourceBasedClass(classes) || !IsHadResourcePoint()) OnWorkersJobDone();
}

void Worker_Group::WorkOnFarmSameTier(Worker* worker, Object_Resources_Group* group) {
  std::vector<Object_Resources*> plots = group ? group->GetResourcesToWork() : std::vector<Object_Resources*>{};
  if (plots.empty()) {
    OnWorkersJobDone();
    return;
  }
  if (Save_Work_Lists* list = WorkList())
    if (const Save_Workers::Data* record = worker->SaveData())
      if (Save_Work_Lists::WorkData* row = list->GetDataByWorkerUID(record->uid))
        row->onlineTime = Debugger::GameSpeed() * static_cast<float>(TimeTick::GetTimePass(row->dtOnOrder));
  NodeList targets;
  for (Object_Resources* p : plots) targets.emplace_back(p);
  AssignEqualWork(targets, {worker}, group->TargetFarmingTier(), false);
}

void Worker_Group::AssignIdleWorkerToHelpOther(Worker* newWorker) {
  if (IsJobDone()) return;
  const Worker_Group_Work_Holder* holder = _workerGroupWorkHolder.Get();
  if (holder && !holder->IsHealing() && holder->GetCurrentWorkCount() > 0) {
    WaitBeforeWork(true, newWorker != nullptr, false);
  } else if (newWorker) {
    if (Worker_Group* own = newWorker->DynamicWorkerGroup()) own->WalkHome(newWorker, false);
  }
}

bool Worker_Group::IsHadResourcePoint() {
  Worker_Group_Work_Holder* holder = _workerGroupWorkHolder.Get();
  if (holder && holder->IsCleaning()) return holder->GetObjectResourcesUnfinishedCount() > 0;
  if (dropLeft > 0) return true;
  if (holder) holder->CleanUp();
  return false;
}

void Worker_Group::FindMoreTarget() {
  Worker_Group_Work_Holder* holder = _workerGroupWorkHolder.Get();
  if (!holder || !ClassChecker::IsResourceBasedClass(GetClasses())) return;
  const bool isMarble = holder->IsOldTargetMarble();
  std::vector<Object_Resources*> found;
  const auto& nearest = getNearestResource.Get();
  if (nearest) {
    const std::size_t count = Members(_workers).size();
    for (std::size_t i = 0; i < count; ++i) {
      Object_Resources* node = nearest(GetClasses(), found, isMarble);
      if (!node) break;  // nothing more to find: every later ask answers the same
      if (node->IsMarble() != isMarble) continue;
      found.push_back(node);
    }
  }
  holder->CleanUp();
  for (Object_Resources* node : found) holder->AddAndMarkObjectResource(node, true, false, false, 0, 0);
}

void Worker_Group::ClearWork(bool isForceDelete, bool isFromDead, bool /*isFromAutomaticAfterCleanStump*/) {
  if (Work* work = _work.Get()) work->ClearWork(_workerGroupWorkHolder.Get(), false, isForceDelete, isFromDead);
}

void Worker_Group::ClearWorkersJobs() {
  for (Worker* w : Members(_workers)) w->StopAllWork();
}

bool Worker_Group::IsCurrentWorkNotFinished() const {
  if (ClassChecker::IsBuffCaster(GetClasses()))
    if (const Worker* first = FirstWorker()) {
      const Save_Work_Lists* list = WorkList();
      const Save_Workers::Data* record = first->SaveData();
      return list && record && const_cast<Save_Work_Lists*>(list)->GetDataByWorkerUID(record->uid);
    }
  const Worker_Group_Work_Holder* holder = _workerGroupWorkHolder.Get();
  return holder && holder->GetCurrentWorkCount() > 0;
}

int Worker_Group::TargetAmount() {
  if (IsCurrentWorkNotFinished()) return _targetAmount;
  _targetAmount = _isHero || _isDinoWorkers ? HERO_WORKER_TARGET_AMOUNT : static_cast<int>(Members(_workers).size());
  return _targetAmount;
}

engine::Routine Worker_Group::DeferredJobDone() {
  co_await engine::WaitFrame{};
  _isJobDoneDeferred = false;
  _deferredJobDone = {};
  OnWorkersJobDone();
}

void Worker_Group::OnWorkersJobDone() {
  if (_jobDoneDepth > 0) {
    // Reached from inside its own run (an order with nothing to work calls back at once): once
    // more on the next frame, so the cycle never recurses.
    if (!_isJobDoneDeferred) {
      _isJobDoneDeferred = true;
      _deferredJobDone = StartRoutine(DeferredJobDone());
    }
    return;
  }
  ++onWorkersJobDoneRuns;
  ++_jobDoneDepth;
  struct Depth {
    int& depth;
    ~Depth() { --depth; }
  } depth{_jobDoneDepth};

  const std::vector<Worker*> members = Members(_workers);
  if (_isHealing || _isHealingStamina) {
    for (Worker* w : members) {
      const Save_Workers::Data* record = w->SaveData();
      if (_isHealingStamina ? (record && record->isTire) : w->IsHurt()) return;
    }
  }
  if (AnyMemberHurt(members)) {
    bool allHurt = true;
    for (Worker* w : members) {
      if (!w->IsHurt()) {
        allHurt = false;
        break;
      }
      if ((_isHealing || _isHealingStamina) && TemporaryHealTimer(w) > 0.0f) return;
    }
    if (allHurt) {
      if (AllMembersIdle(members)) CloseJob(true);
      return;
    }
  }
  Worker_Group_Work_Holder* holder = _workerGroupWorkHolder.Get();
  if (!ClassChecker::IsResourceBasedClass(GetClasses()) || IsHadResourcePoint()) {
    if (holder && holder->GetCurrentWorkCount() == 0) FindMoreTarget();
    if (holder && holder->GetCurrentWorkCount() > 0) {
      WaitBeforeWork(true, false, false);
      return;
    }
  }
  if (!_complicateWorkData.resAfterClean.empty()) {
    if (RunSecondStage()) return;
  }
  CloseJob(false);
}

bool Worker_Group::RunSecondStage() {
  for (Worker* w : Members(_workers)) {
    w->CheckPickUpStatus();
    if (!w->PickupDatas().empty()) {
      w->WalkToDropItems();
      return true;
    }
    if (w->ObjectInventory()->currentResources > 0) {
      w->ReDelivery();
      return true;
    }
  }
  ClearWork(true, false, false);
  const NodeList after = _complicateWorkData.resAfterClean;
  const bool isAnyAlive = std::any_of(after.begin(), after.end(), [](const auto& h) { return h && !h->IsDead(); });
  _complicateWorkData.resAfterClean.clear();
  if (!isAnyAlive) return false;
  const Worker_Group* owner = _complicateWorkData.worker_Group.Get();
  AddQueueList(owner ? owner->GetClasses() : GetClasses(), after, false, false, -1, _complicateWorkData.farmTier,
               false, false, _eta, false);
  return true;
}

void Worker_Group::CloseJob(bool isForce) {
  _complicateWorkData = {};
  if (!isForce) {
    const bool hadPickUpLeft = IsGroupHadPickUpDataLeft();
    bool busy = false;
    for (Worker* w : Members(_workers)) {
      if (w->IsHurt()) continue;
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
      } else {
        WalkHome(w, false);
      }
    }
    if (busy) return;
  }
  if (Work* work = _work.Get()) work->_workData.isJobDone = true;
  _isJobDone = true;
  _isHealingStamina = false;
  ClearWork(isForce, isForce, false);
  if (!_isTemporaryGroup) CheckIsReadyToOrder(false, false, nullptr);
  if (Work* work = _work.Get()) {
    work->_workData.resources.clear();
    work->_workData.beasts.clear();
  }
  _targetToBuilt = {};
  _targetToUpgrade = {};
}

}  // namespace thornveil
