#include "game/units/Worker_Group.hpp"

#include <algorithm>

#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/FollowObject.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scene_Modes.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/BubbleReductionInventory.hpp"
#include "game/presentation/NotEnoughCostBubble.hpp"
#include "game/presentation/NotEnoughCostBubblePooling.hpp"
#include "game/units/ClassChecker.hpp"
#include "game/units/Object_Buff.hpp"
#include "game/units/Object_Command.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/Work.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerGroupBubblePooling.hpp"
#include "game/units/WorkerHolder.hpp"
#include "game/units/Worker_Group_Hover.hpp"
#include "game/units/Worker_Group_Request_Accept_Hover.hpp"
#include "game/units/Worker_Group_Stamina.hpp"
#include "game/units/Worker_Group_Work_Holder.hpp"
#include "game/units/Worker_Hurt.hpp"
#include "game/units/Worker_Temporary_Group.hpp"
#include "game/world/King_Idle_Positions.hpp"

namespace thornveil {

namespace {
constexpr float IDLE_STOP_DISTANCE = 0.1f;
// Lets a member snap to where its replayed work puts it after a load.
constexpr float RELOGIN_SPEED_BUFF = 9999999.0f;
constexpr float RELOGIN_SPEED_BUFF_SECONDS = 1.0f;
constexpr float THUMBS_UP_SECONDS = 2.0f;
constexpr const char* HURT_GROUP_PREFIX = "Hurted Temporary Group for ";
constexpr const char* TIRED_GROUP_PREFIX = "Tired Temporary Group for ";

void SnapSpeed(Worker* w) {
  if (Object_Buff* buff = w->ObjectBuff())
    buff->AddMovementSpeedBuff(Object_Buff::BuffType::System, RELOGIN_SPEED_BUFF, RELOGIN_SPEED_BUFF_SECONDS, true,
                               false, false);
  if (Object_Movement* movement = w->ObjectMovement()) movement->CalculateLerpTimerAgain();
}

Save::Data* WorldSave() {
  Save* save = SaveStatic::Save();
  return save ? save->GetWorldData(-1) : nullptr;
}

const Stamina_List* StaminaTable() {
  const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  return holder && holder->GameDatabase ? &holder->GameDatabase->StaminaList() : nullptr;
}

bool IsSpecialGroupClass(worker_group::Classes classes) {
  using C = worker_group::Classes;
  return classes == C::Farmer || classes == C::Builder || classes == C::BuffCaster || classes == C::Pet;
}
}  // namespace

void Worker_Group::RefreshStaminaData(const Stamina_List& table, float fillAmount) {
  _staminaData = table.GetData(std::clamp(fillAmount, 0.0f, 1.0f));
  _staminaDataPreviously = table.GetData(std::clamp(fillAmount + PREVIOUS_STAMINA_STEP, 0.0f, 1.0f));
}

void Worker_Group::Awake() {
  _snoozeSubscription = BubbleReductionInventory::onTimeOutUID.Subscribe(
      [this](const std::string& uid, BubbleReductionInventory::ReductionType) { OnBubbleReductionTimeOutUID(uid); });
}

void Worker_Group::OnDestroy() {
  _snoozeSubscription = {};
  if (_temporaryIdlePosition) engine::Destroy(_temporaryIdlePosition->gameObject.Get());
  if (_bubbleObject) ReturnBubbleObjectToPool();
  if (_notEnoughCostBubbleObject) ReturnNotEnoughCostBubble();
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
  if (ClassChecker::IsHunterPrefabUsing(worker->Classes()) && worker->worker_Hunter)
    _hunters.push_back(worker->worker_Hunter);
  if (WorkerHolder* roster = WorkerHolder::Instance.Get()) roster->AddWorker(worker->Classes(), worker);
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
  auto alive = [](const engine::Handle<Worker>& h) { return bool(h); };
  // Members resting in temporary groups keep their places.
  const int count = static_cast<int>(std::count_if(_workers.begin(), _workers.end(), alive) +
                                     std::count_if(_workersTemporary.begin(), _workersTemporary.end(), alive));
  if (_isHero || _isDinoWorkers || IsSpecialGroupClass(GetClasses())) return count >= MAX_SPECIAL_GROUP_WORKER_AMOUNT;
  return count >= maxWorkerPerGroup;
}

bool Worker_Group::IsJobDone() const {
  if (const Work* work = _work.Get()) return work->_workData.isJobDone;
  return _isJobDone;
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

// ---------------------------------------------------------------- membership

void Worker_Group::SetWorkers(const std::vector<engine::Handle<Worker>>& workers) {
  _workers = workers;
  if (GetClasses() != worker_group::Classes::Hunter) return;
  _hunters.clear();
  for (const auto& h : _workers)
    if (h && h->worker_Hunter) _hunters.push_back(h->worker_Hunter);
}

bool Worker_Group::IsAllWorkersIdle() {
  if (Scene_Modes::isReorderNow) return true;
  for (const auto& h : _workers)
    if (Worker* w = h.Get(); w && !w->IsOrderFinished()) return false;
  return true;
}

bool Worker_Group::IsAnyWorkerHurt() const {
  using C = worker_group::Classes;
  const C classes = GetClasses();
  if (classes == C::Hunter) {
    if (_hunters.empty()) return true;
    for (const auto& h : _hunters)
      if (!h) return true;
    for (const auto& h : _workers)
      if (h && h->IsHurt()) return true;
    return false;
  }
  if (classes == C::Explorer || classes == C::Merchant) return false;
  if (_workers.empty()) return true;
  return std::any_of(_workers.begin(), _workers.end(),
                     [](const engine::Handle<Worker>& h) { return h && h->IsHurt(); });
}

bool Worker_Group::IsAllWorkerHurt() const {
  return std::all_of(_workers.begin(), _workers.end(),
                     [](const engine::Handle<Worker>& h) { return !h || h->IsHurt(); });
}

int Worker_Group::GetHurtCount() const {
  return static_cast<int>(std::count_if(_workers.begin(), _workers.end(),
                                        [](const engine::Handle<Worker>& h) { return h && h->IsHurt(); }));
}

bool Worker_Group::IsCurrentHealing() const {
  const Worker_Group_Work_Holder* holder = _workerGroupWorkHolder.Get();
  return holder && holder->IsHealing();
}

bool Worker_Group::IsHealingOrResting(bool isSplitWorkerCount) const {
  if (_isHealingOrResting) return true;
  auto resting = [](const engine::Handle<Worker>& h) {
    const Worker* w = h.Get();
    if (!w) return false;
    if (isWorkerWaitingForHouse.Get() && isWorkerWaitingForHouse(w)) return true;
    return isWorkerAssignedToHouse.Get() && isWorkerAssignedToHouse(w);
  };
  if (std::any_of(_workers.begin(), _workers.end(), resting)) return true;
  return isSplitWorkerCount && std::any_of(_workersTemporary.begin(), _workersTemporary.end(), resting);
}

bool Worker_Group::IsAnyWorkerExcite() const {
  return std::any_of(_workers.begin(), _workers.end(),
                     [](const engine::Handle<Worker>& h) { return h && h->isSenseUsing; });
}

void Worker_Group::RefreshWorkerStatus() {
  for (const auto& h : _workers)
    if (Worker* w = h.Get()) w->RefreshHurtState();
}

void Worker_Group::RefreshWorkerColor() {
  for (const auto& h : _workers)
    if (Worker* w = h.Get()) w->RefreshBodyColor();
}

std::vector<std::string> Worker_Group::GetAllSkinColor() const {
  std::vector<std::string> colors;
  for (const auto& h : _workers)
    if (const Worker* w = h.Get())
      if (const Save_Workers::Data* record = w->SaveData()) colors.push_back(record->colorCode);
  return colors;
}

// ---------------------------------------------------------------- idle spot and next request

float Worker_Group::IdleStopDistance() { return IDLE_STOP_DISTANCE; }

int Worker_Group::MaxWorkerPerGroup() const {
  const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  return holder && holder->GameSetting ? holder->GameSetting->gameSettingData.maxWorkerPerGroup : 0;
}

King_Idle_Positions* Worker_Group::IdlePositions() const { return _idlePositions.Get(); }

void Worker_Group::SetIdlePosition(King_Idle_Positions* idlePositions) {
  Idle_Position* area = Idle_Position::Instance.Get();
  if (King_Idle_Positions* held = IdlePositions()) {
    held->IsUsing(false);
    held->ResetPooling();
    if (area) area->PositionTypeChanged(this, held, true);
  }
  _idlePositions = engine::Handle<King_Idle_Positions>(idlePositions);
  if (!idlePositions) return;
  idlePositions->IsUsing(true);
  if (area) area->PositionTypeChanged(this, idlePositions, false);
}

void Worker_Group::IdlePositionTypeCalculate() {
  Idle_Position* area = Idle_Position::Instance.Get();
  if (GetClasses() == worker_group::Classes::Pet || IsHealingOrResting(false) || !area || !IsLineUp()) return;
  area->TakeIdleSet(this);
}

void Worker_Group::ReturnIdlePosition(bool isCheckOrder, bool isBypassCenterIdlePosition) {
  King_Idle_Positions* held = IdlePositions();
  if (!isBypassCenterIdlePosition && (!held || held->IsTemporary())) {
    SetIdlePosition(nullptr);
    return;
  }
  SetIdlePosition(nullptr);
  if (Idle_Position* area = Idle_Position::Instance.Get()) area->QueueCalculate(this, isCheckOrder);
}

bool Worker_Group::IsLineUp() const { return !Idle_Position::IsSnoozed(this); }

void Worker_Group::WalkMembersTo(King_Idle_Positions* set, bool toSleep) {
  const int max = MaxWorkerPerGroup();
  const bool indexed = !toSleep && max > 0 && static_cast<int>(_workers.size()) >= max;
  engine::Handle<Worker_Group> self(this);
  const auto members = _workers;
  for (std::size_t i = 0; i < members.size(); ++i) {
    Worker* w = members[i].Get();
    if (!w) continue;
    auto arrive = [self, toSleep](Worker* who) {
      if (Worker_Group* g = self.Get()) toSleep ? g->OnReachTemporaryAreaToSleep(who) : g->OnReachIdlePosition(who);
    };
    std::optional<glm::vec3> own = indexed ? set->GetPositionByIndex(static_cast<int>(i)) : std::nullopt;
    if (own)
      w->ObjectCommand()->Move(*own, arrive, IDLE_STOP_DISTANCE, w);
    else
      w->ObjectCommand()->Move(set, arrive, IDLE_STOP_DISTANCE, w);
  }
}

void Worker_Group::CheckIsReadyToOrder(bool isForce, bool isFromGroupCreation, Worker* addingWorker) {
  if (GetClasses() == worker_group::Classes::Pet) return;
  if (isForce) {
    King_Idle_Positions* set = IdlePositions();
    if (set && !set->IsTemporary() && groupReadyToOrder.Get()) groupReadyToOrder(this, true, false);
    return;
  }
  if (Worker_Group_Hover* hover = _workerGroupHover.Get()) hover->TurnOffHover();
  if (!IsJobDone() && !IsAnyWorkerHurt()) return;
  if (!isFromGroupCreation) IdlePositionTypeCalculate();
  King_Idle_Positions* set = IdlePositions();
  if (!set) return;
  if (set->IsTemporary()) {
    if (IsLineUp()) {
      if (Idle_Position* area = Idle_Position::Instance.Get()) {
        if (isFromGroupCreation) {
          if (addingWorker) area->QueuingUpdateForOneWorker(addingWorker, IsHealingOrResting(true));
        } else {
          area->QueuingUpdateForOneGroup(this);
        }
      }
    } else {
      WalkMembersTo(set, true);
    }
    return;
  }
  WalkMembersTo(set, false);
}

void Worker_Group::OnReachIdlePosition(Worker*) {
  if (IsDestroyPending()) return;
  if (const Worker_Group_Hover* hover = _workerGroupHover.Get(); hover && hover->IsFromLogin()) return;
  engine::Handle<Worker_Group> self(this);
  if (!_isTemporaryGroup) SeperateWorker(false, nullptr, nullptr);
  if (!self || IsDestroyPending()) return;
  const King_Idle_Positions* set = IdlePositions();
  const bool placed = (set && !set->IsTemporary()) || !IsLineUp();
  if (placed && IsAllWorkersIdle() && !_workers.empty() && !Debugger::isReloadingScene &&
      !Scene_Modes::isPortalPanelWarping && groupReadyToOrder.Get())
    groupReadyToOrder(this, false, false);
}

void Worker_Group::OnReachTemporaryAreaToSleep(Worker* worker) { OnReachIdlePosition(worker); }

void Worker_Group::ForceRequestReadyToOrder() {
  const King_Idle_Positions* set = IdlePositions();
  if (set && !set->IsTemporary() && groupReadyToOrder.Get()) groupReadyToOrder(this, false, false);
}

void Worker_Group::OnBubbleReductionTimeOutUID(const std::string& uid) {
  if (uid == gameObject().Name()) CheckIsReadyToOrder(false, false, nullptr);
}

void Worker_Group::ReloginReposition() {
  for (const auto& h : _workers)
    if (Worker* w = h.Get()) SnapSpeed(w);
}

// ---------------------------------------------------------------- splitting

Worker_Group* Worker_Group::SplitOff(Worker* worker, const char* namePrefix) {
  Worker_Temporary_Group* split = worker->worker_Temporary_Group.Get();
  if (!split) {
    split = worker->gameObject().AddComponent<Worker_Temporary_Group>();
    worker->worker_Temporary_Group = engine::Handle<Worker_Temporary_Group>(split);
  }
  auto record = std::make_shared<Temporary_Group>();
  split->SetUsingState(true, record);
  split->MainWorkerGroup(this);
  std::erase_if(_workers, [&](const engine::Handle<Worker>& h) { return h.Raw() == worker; });
  _workersTemporary.emplace_back(worker);
  if (ClassChecker::IsHunterPrefabUsing(worker->Classes()) && worker->worker_Hunter) {
    const auto* unit = worker->worker_Hunter.Raw();
    std::erase_if(_hunters, [&](const engine::Handle<Hunter>& h) { return h.Raw() == unit; });
    _huntersTemporary.push_back(worker->worker_Hunter);
  }
  temporaryGroups.push_back(record);

  const std::string name = namePrefix + worker->gameObject().Name();
  Worker_Group* group = makeTemporaryGroup.Get() ? makeTemporaryGroup(name) : nullptr;
  if (!group) {
    // Without the king's maker, a plain group object beside this one.
    engine::GameObject* object = engine::GameObject::Create(name, gameObject().Parent());
    object->transform().SetPosition(transform().Position());
    group = object->AddComponent<Worker_Group>();
  }
  record->Initialize({engine::Handle<Worker>(worker)}, group, record);
  group->CheckIsReadyToOrder(false, false, worker);
  return group;
}

std::vector<Object_Resources*> Worker_Group::NearestHouses(const std::vector<engine::Handle<Worker>>& members) const {
  std::vector<Object_Resources*> houses;
  if (!getNearestHouse.Get()) return houses;
  for (const auto& h : members)
    if (const Worker* w = h.Get())
      if (Object_Resources* house = getNearestHouse(w, houses)) houses.push_back(house);
  return houses;
}

void Worker_Group::SeperateWorker(bool isFromInitialize, const std::function<void(Worker_Group*)>& callback,
                                  Worker_Group* callbackWorkerGroup) {
  engine::Handle<Worker_Group> callbackGroup(callbackWorkerGroup);
  auto runCallback = [&] {
    if (callback) callback(callbackGroup.Get());
  };
  if (_workers.empty() || !makeTemporaryGroup.Get() || !getNearestHouse.Get()) {
    runCallback();
    return;
  }
  engine::Handle<Worker_Group> self(this);
  const auto members = _workers;  // the split changes the list under the walk
  for (std::size_t i = members.size(); i-- > 0;) {
    Worker* w = members[i].Get();
    if (!w) continue;
    if (const Worker_Temporary_Group* split = w->worker_Temporary_Group.Get(); split && split->IsUsing()) continue;
    const Save_Workers::Data* saved = w->SaveData();
    if (isFromInitialize) {
      if (!saved || !saved->isHurt) continue;
      SnapSpeed(w);
    } else if (!w->IsHurt()) {
      continue;
    }
    Worker_Group* temporary = SplitOff(w, HURT_GROUP_PREFIX);
    if (!self) return;
    if (!isFromInitialize || !temporary) continue;
    // After a load the member goes back to the house it was healing in, or waits for one.
    const std::vector<engine::Handle<Worker>> alone{engine::Handle<Worker>(w)};
    const std::vector<Object_Resources*> houses = NearestHouses(alone);
    const bool tired = saved && saved->isTire;
    const bool hurt = saved && saved->isHurt;
    const float healTimer = saved ? saved->healTimer : 0.0f;
    if (houses.empty()) {
      if (tired || hurt) {
        temporary->_isHealingStamina = tired;
        if (addQueueListHealing.Get())
          addQueueListHealing(temporary, w->Classes(), std::vector<Object_Resources*>{}, true);
      }
      if (waitForHouse.Get()) waitForHouse(w);
    } else if ((tired || hurt) && healTimer > 0.0f) {
      temporary->_isHealingStamina = tired;
      if (addQueueListHealing.Get()) addQueueListHealing(temporary, w->Classes(), houses, true);
    }
  }
  if (!self) return;
  if (std::none_of(_workers.begin(), _workers.end(), [](const engine::Handle<Worker>& h) { return bool(h); })) {
    ReturnIdlePosition(false, false);
    ClearWorkOfGoneMembers();
  } else if (isFromInitialize) {
    bool resting = false;
    for (const auto& h : _workers)
      if (Worker* w = h.Get())
        if (const Save_Workers::Data* saved = w->SaveData(); saved && saved->healTimer > 0.0f) {
          SnapSpeed(w);
          resting = true;
        }
    if (resting) {
      const std::vector<Object_Resources*> houses = NearestHouses(_workers);
      if (!houses.empty()) {
        _isHealingStamina = true;
        if (addQueueListHealing.Get()) addQueueListHealing(this, GetClasses(), houses, true);
      }
    }
  }
  runCallback();
}

void Worker_Group::ClearWorkOfGoneMembers() {
  Work* work = _work.Get();
  if (work) {
    if (Save::Data* world = WorldSave()) {
      const std::string uid = work->_workData.GetWorkUID();
      if (!uid.empty()) world->save_Work_Lists.DeleteWork(uid);
    }
    work->_workData.isJobDone = true;
    work->_workData.resources.clear();
    work->_workData.beasts.clear();
  }
  _isJobDone = true;
  if (Worker_Group_Work_Holder* holder = _workerGroupWorkHolder.Get()) holder->CleanUp();
}

void Worker_Group::SeperateRestWorker(const std::vector<Object_Resources*>& objectResources) {
  if (!makeTemporaryGroup.Get()) return;
  engine::Handle<Worker_Group> self(this);
  const worker_group::Classes classes = GetClasses();
  const auto members = _workers;
  bool first = true;
  for (std::size_t i = members.size(); i-- > 0;) {
    Worker* w = members[i].Get();
    if (!w) continue;
    if (const Worker_Temporary_Group* split = w->worker_Temporary_Group.Get(); split && split->IsUsing()) continue;
    Worker_Group* temporary = SplitOff(w, TIRED_GROUP_PREFIX);
    if (!self) return;
    if (!temporary) continue;
    temporary->_isHealingStamina = true;
    if (addQueueListHealing.Get()) addQueueListHealing(temporary, classes, objectResources, true);
    if (first)
      if (Worker_Group_Request_Accept_Hover* mark = temporary->_acceptHover.Get()) mark->Show(THUMBS_UP_SECONDS);
    first = false;
  }
  if (std::none_of(_workers.begin(), _workers.end(), [](const engine::Handle<Worker>& h) { return bool(h); }))
    ReturnIdlePosition(false, false);
  _isHealing = false;
  _isHealingStamina = false;
}

void Worker_Group::DeleteTemporaryGroup(const std::shared_ptr<Temporary_Group>& tg) {
  auto at = std::find(temporaryGroups.begin(), temporaryGroups.end(), tg);
  if (!tg || at == temporaryGroups.end()) return;
  if (Worker_Group* temporary = tg->WorkerGroup()) {
    const auto members = temporary->Workers();
    for (const auto& h : members) {
      Worker* w = h.Get();
      if (!w) continue;
      if (Worker_Temporary_Group* split = w->worker_Temporary_Group.Get()) split->SetUsingState(false, nullptr);
      _workers.push_back(h);
      std::erase_if(_workersTemporary, [&](const engine::Handle<Worker>& m) { return m.Raw() == w; });
      if (ClassChecker::IsHunterPrefabUsing(w->Classes()) && w->worker_Hunter) {
        const auto* unit = w->worker_Hunter.Raw();
        _hunters.push_back(w->worker_Hunter);
        std::erase_if(_huntersTemporary, [&](const engine::Handle<Hunter>& u) { return u.Raw() == unit; });
      }
    }
    if (forgetWorkerGroup.Get()) forgetWorkerGroup(temporary);
    engine::Destroy(&temporary->gameObject());
  }
  temporaryGroups.erase(std::find(temporaryGroups.begin(), temporaryGroups.end(), tg));
  if (IsJobDone()) CheckIsReadyToOrder(true, false, nullptr);
}

void Worker_Group::TransferTemporaryGroupBack(const std::shared_ptr<Temporary_Group>& tg, Worker* w) {
  if (tg) tg->isFinish = true;
  engine::Handle<Worker> worker(w);
  DeleteTemporaryGroup(tg);
  if (worker && onRejoinRunningJob) onRejoinRunningJob(this, worker.Get());
}

// ---------------------------------------------------------------- stamina

void Worker_Group::DeplateGroupStamina(bool isFromLogin) {
  if (isFromLogin || IsCurrentHealing() || GetClasses() == worker_group::Classes::Explorer || _isHealingStamina) return;
  if (Worker_Group_Stamina* stamina = _stamina.Get()) stamina->CompleteRequest();
  RefreshStaminaData();
  for (const auto& h : _workers)
    if (Worker* w = h.Get()) w->TiredStatusChecking();
}

void Worker_Group::RefreshStaminaData() {
  const bool forceRest = _staminaData && _staminaData->isRequestForceRest;
  for (const auto& h : _workers)
    if (Worker* w = h.Get())
      if (Save_Workers::Data* record = w->SaveData()) record->isTire = forceRest;
  const Worker_Group_Stamina* stamina = _stamina.Get();
  if (const Stamina_List* table = StaminaTable(); stamina && table)
    RefreshStaminaData(*table, stamina->GetStaminaLeftFillAmount());
  RefreshWorkerColor();
}

void Worker_Group::RefreshGroupHealtyByOfflineTimePass() {
  Worker_Group_Stamina* stamina = _stamina.Get();
  if (!stamina || !stamina->HasSaveData()) return;
  if (isRestedWhileAway.Get() && isRestedWhileAway(gameObject().Name())) {
    stamina->Rest(false);
    if (const Stamina_List* table = StaminaTable()) {
      const float fill = std::clamp(stamina->GetStaminaLeftFillAmount(), 0.0f, 1.0f);
      _staminaData = _staminaDataPreviously = table->GetData(fill);
    }
    for (const auto& h : _workers)
      if (Worker* w = h.Get())
        if (Save_Workers::Data* record = w->SaveData()) record->FullyHealed();
    RefreshWorkerColor();
    IdlePositionTypeCalculate();
    return;
  }
  if (stamina->GetStaminaLeftFillAmount() <= 0.0f) return;
  for (const auto& h : _workers)
    if (Worker* w = h.Get())
      if (Save_Workers::Data* record = w->SaveData()) {
        if (!record->isHurt) record->healTimer = 0.0f;
        record->isTire = false;
      }
}

void Worker_Group::ForceRefillStamina() {
  if (Worker_Group_Stamina* stamina = _stamina.Get()) {
    stamina->Rest(false);
    if (const Stamina_List* table = StaminaTable()) {
      const float fill = std::clamp(stamina->GetStaminaLeftFillAmount(), 0.0f, 1.0f);
      _staminaData = _staminaDataPreviously = table->GetData(fill);
    }
  }
  for (const auto& h : _workers)
    if (Worker* w = h.Get())
      if (Save_Workers::Data* record = w->SaveData()) record->isTire = false;
  RefreshWorkerColor();
}

void Worker_Group::HealAllInGroup() {
  for (const auto* list : {&_workers, &_workersTemporary})
    for (const auto& h : *list)
      if (Worker* w = h.Get())
        if (Worker_Hurt* hurt = w->WorkerHurt()) hurt->FinishHealing(false);
  constexpr float FULL_HEAL = 9999.0f;
  if (!healFightingUnit.Get()) return;
  for (const auto* list : {&_hunters, &_huntersTemporary})
    for (const auto& h : *list)
      if (Hunter* unit = h.Get()) healFightingUnit(unit, FULL_HEAL);
}

// ---------------------------------------------------------------- bubble objects

void Worker_Group::GetBubbleObjectFromPool() {
  if (_bubbleObject) return;
  WorkerGroupBubblePooling* pool = WorkerGroupBubblePooling::Instance.Get();
  if (!pool) return;
  engine::GameObject* object = pool->SpawnAndReturnObject(transform().Position(), 1.0f);
  if (!object) return;
  _bubbleObject = engine::Handle<engine::GameObject>(object);
  FollowObject* follow = object->GetComponent<FollowObject>();
  if (!follow) follow = object->AddComponent<FollowObject>();
  follow->SetFollowTarget(&gameObject());
  follow->SetUpdate(true);
  object->transform().SetLocalScale(glm::vec3(1.0f));
}

void Worker_Group::ReturnBubbleObjectToPool() {
  engine::GameObject* object = _bubbleObject.Get();
  WorkerGroupBubblePooling* pool = WorkerGroupBubblePooling::Instance.Get();
  if (object && pool) {
    if (FollowObject* follow = object->GetComponent<FollowObject>()) follow->SetUpdate(false);
    pool->Return(object);
  }
  _bubbleObject = {};
}

engine::GameObject* Worker_Group::NotEnoughCostBubbleObject() {
  if (!_notEnoughCostBubbleObject) {
    NotEnoughCostBubblePooling* pool = NotEnoughCostBubblePooling::Instance.Get();
    if (!pool) return nullptr;
    engine::GameObject* object = pool->SpawnAndReturnObject(transform().Position(), 1.0f);
    if (!object) return nullptr;
    FollowObject* follow = object->GetComponent<FollowObject>();
    if (!follow) follow = object->AddComponent<FollowObject>();
    Worker* first = FirstWorker();
    follow->SetFollowTarget(first ? &first->gameObject() : &gameObject());
    follow->SetUpdate(true);
    object->transform().SetLocalScale(glm::vec3(1.0f));
    _notEnoughCostBubbleObject = engine::Handle<engine::GameObject>(object);
    _notEnoughCostBubble = engine::Handle<NotEnoughCostBubble>(object->GetComponent<NotEnoughCostBubble>());
  }
  return _notEnoughCostBubbleObject.Get();
}

void Worker_Group::ReturnNotEnoughCostBubble() {
  if (NotEnoughCostBubble* bubble = _notEnoughCostBubble.Get()) bubble->HideBubble();
  engine::GameObject* object = _notEnoughCostBubbleObject.Get();
  NotEnoughCostBubblePooling* pool = NotEnoughCostBubblePooling::Instance.Get();
  if (object && pool) {
    if (FollowObject* follow = object->GetComponent<FollowObject>()) follow->SetUpdate(false);
    pool->Return(object);
  }
  _notEnoughCostBubble = {};
  _notEnoughCostBubbleObject = {};
}

}  // namespace thornveil
