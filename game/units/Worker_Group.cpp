/*
 * Runs a group of workers through its jobs. AddQueueList marks the targets in the work holder,
 * WaitBeforeWork holds back while a commander is commanding, and RunFromWorkHolder shares the
 * targets out as orders. A finished node order calls OnWorkersJobDone, which sends idle members
 * on, looks for more nodes, starts a second stage or closes the job. CloseJob waits for carried
 * goods, then lines the group up for its next request. Hurt or tired members split into temporary
 * groups that later merge back. Callbacks may destroy the group or change its lists, hence the
 * copies and handles.
 */
#include "game/units/Worker_Group.hpp"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

#include "game/data/Costs.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Fight_Target.hpp"
#include "game/foundation/FollowObject.hpp"
#include "game/foundation/Game_Clock.hpp"
#include "game/foundation/Nav_Path_Length.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scene_Modes.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/foundation/TimeTick.hpp"
#include "game/presentation/bubbles/BubbleReductionInventory.hpp"
#include "game/presentation/bubbles/NotEnoughCostBubble.hpp"
#include "game/presentation/bubbles/NotEnoughCostBubblePooling.hpp"
#include "game/units/Base_Object.hpp"
#include "game/units/ClassChecker.hpp"
#include "game/units/ComplicateWorkHelper.hpp"
#include "game/units/Object_Buff.hpp"
#include "game/units/Object_Command.hpp"
#include "game/units/Object_Inventory.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/Object_State.hpp"
#include "game/units/Work.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerGroupBubblePooling.hpp"
#include "game/units/WorkerGroupBubbleSetup.hpp"
#include "game/units/WorkerGroupBubbleSkin.hpp"
#include "game/units/WorkerHolder.hpp"
#include "game/units/Worker_Group_Ads.hpp"
#include "game/units/Worker_Group_Hover.hpp"
#include "game/units/Worker_Group_Request_Accept_Hover.hpp"
#include "game/units/Worker_Group_Stamina.hpp"
#include "game/units/Worker_Group_Work_Holder.hpp"
#include "game/units/Worker_Hurt.hpp"
#include "game/units/Worker_Temporary_Group.hpp"
#include "game/world/King_Idle_Positions.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Group.hpp"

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
  // The buff is added first, so that the timer worked out again here can take the new speed into
  // account.
  if (Object_Movement* movement = w->ObjectMovement()) movement->CalculateLerpTimerAgain();
}

std::vector<engine::Handle<Object_Resources>> Handles(const std::vector<Object_Resources*>& nodes) {
  return {nodes.begin(), nodes.end()};
}

// Null while the holder or its database is missing. The callers then leave the stamina rows they
// already hold untouched.
const Stamina_List* StaminaTable() {
  const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  return holder && holder->GameDatabase ? &holder->GameDatabase->StaminaList() : nullptr;
}

// Classes whose groups IsFull caps at MAX_SPECIAL_GROUP_WORKER_AMOUNT, whatever limit the caller
// passes.
bool IsSpecialGroupClass(worker_group::Classes classes) {
  using C = worker_group::Classes;
  return classes == C::Farmer || classes == C::Builder || classes == C::BuffCaster || classes == C::Pet;
}

// The members as they stand now: a walk over it survives calls that change the member list.
std::vector<Worker*> Members(const std::vector<engine::Handle<Worker>>& workers) {
  // Gone members are left out, so the result can be shorter than the list and its indices need not
  // match. The pointers are raw: use them within the call and don't keep them across frames.
  std::vector<Worker*> out;
  out.reserve(workers.size());
  for (const auto& h : workers)
    if (Worker* w = h.Get()) out.push_back(w);
  return out;
}

// Enough to bring any fighting unit back to full.
constexpr float FULL_HEAL = 9999999.0f;

// Zero for a worker without a Worker_Hurt, which the healing share-out reads as free to be sent to
// a house.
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

// The callback holds the group by handle because an order can outlast it; with the group gone, the
// end of the order does nothing here.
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
  // Both lookups are clamped to 0..1, so a fill of 1.2 reads the row for 1 and a negative one the
  // row for 0.
  _staminaData = table.GetData(std::clamp(fillAmount, 0.0f, 1.0f));
  _staminaDataPreviously = table.GetData(std::clamp(fillAmount + PREVIOUS_STAMINA_STEP, 0.0f, 1.0f));
}

void Worker_Group::Awake() {
  // The lambda keeps a bare this, so the subscription must not outlive the group; OnDestroy drops
  // it before anything else.
  _snoozeSubscription = BubbleReductionInventory::onTimeOutUID.Subscribe(
      [this](const std::string& uid, BubbleReductionInventory::ReductionType) { OnBubbleReductionTimeOutUID(uid); });
}

void Worker_Group::OnDestroy() {
  _snoozeSubscription = {};
  // The temporary idle position belongs to this group and is destroyed with it, while the bubble
  // objects belong to their pools and are handed back.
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
  if (WorkerGroupBubbleSkin* skin = _workerGroupBubbleSkin.Get()) skin->Setup(isHero || isDinoWorkers);
}

void Worker_Group::AddWorkerToGroup(Worker* worker) {
  if (!worker) return;
  // There is no check for a worker already listed, so a caller must add each one once. A hunter's
  // fighting unit also goes into _hunters, the list that the full heals and IsAnyWorkerHurt walk.
  _workers.emplace_back(worker);
  if (ClassChecker::IsHunterPrefabUsing(worker->Classes()) && worker->worker_Hunter)
    _hunters.push_back(worker->worker_Hunter);
  if (WorkerHolder* roster = WorkerHolder::Instance.Get()) roster->AddWorker(worker->Classes(), worker);
}

void Worker_Group::RemoveWorker(Worker* worker) {
  // Entries whose worker is already gone are removed in the same pass.
  std::erase_if(_workers, [&](const engine::Handle<Worker>& h) { return !h || h.Raw() == worker; });
}

Worker* Worker_Group::FirstWorker() const {
  for (const auto& h : _workers)
    if (h) return h.Get();
  return nullptr;
}

worker_group::Classes Worker_Group::GetClasses() const {
  // The first living member decides the class. The value given to Initialize answers only while
  // the group has no living member.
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
  // With a caller's limit of 5, three members present and two resting in temporary groups make 5,
  // so an ordinary group is full and the resting two find their places free when they return.
  // Hero, dino and special classes ignore the caller's limit.
  if (_isHero || _isDinoWorkers || IsSpecialGroupClass(GetClasses())) return count >= MAX_SPECIAL_GROUP_WORKER_AMOUNT;
  return count >= maxWorkerPerGroup;
}

bool Worker_Group::IsJobDone() const {
  // The Work component's flag wins and _isJobDone stands in only when there is none, so code that
  // ends a job has to set both, as CloseJob and ClearWorkOfGoneMembers do.
  if (const Work* work = _work.Get()) return work->_workData.isJobDone;
  return _isJobDone;
}

ResourceDropController::DataPtr Worker_Group::StealOtherPickUp(Worker* worker) {
  for (const auto& h : _workers) {
    Worker* other = h.Get();
    if (!other || other == worker) continue;
    // A member whose whole list is one pile of quantity 1 keeps it, since taking it would leave
    // that member with nothing to fetch.
    const auto& list = other->PickupDatas();
    if (list.size() == 1 && list.front() && list.front()->quantity == 1) continue;
    // Searches from the back for the first pile that still has something. A pile of 3 is returned
    // but also stays with its owner, so both hold the same data; a pile of 1 is taken off the
    // owner first, so that two workers don't go for one drop.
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
  // Skips the same lone single drop as StealOtherPickUp, but leaves no member out, so the piles of
  // the worker that will do the stealing count here too.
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
                                bool isNotShowAcceptedHover, float eta, bool isFromLogin) {
  _isFromLogin = isFromLogin;
  // The order of these steps matters: BeginJob resets the flags, AddWork fills the work data that
  // MarkResources reads, and MarkResources fills the holder that WaitBeforeWork shares out.
  // Waiting first would share out the previous job's targets.
  BeginJob(isUpgrading_, isCleaning_, upgradeToTier_, false);
  if (Work* work = _work.Get()) work->AddWork(classes, resources);
  _isJobDone = false;
  if (FirstWorker()) {
    MarkResources(FirstWorkerUID(), true, isUpgrading_, isCleaning_, upgradeToTier_, farmTier, false, eta);
    _eta = eta;
  }
  WaitBeforeWork(false, false, false);
  ShowAcceptedHover(isNotShowAcceptedHover);
}

void Worker_Group::AddQueueList(worker_group::Classes classes, const BeastList* beasts, bool isNotShowAcceptedHover,
                                float eta) {
  // The flags are reset even for a null list; after that no work is added and _isJobDone stays as
  // it was.
  BeginJob(false, false, -1, false);
  if (!beasts) return;
  if (Work* work = _work.Get()) work->AddWork(classes, *beasts);
  _isJobDone = false;
  if (FirstWorker()) {
    MarkResources(FirstWorkerUID(), true, false, false, -1, -1, false, eta);
    _eta = eta;
  }
  // Members are stopped here because beasts are shared out by the assignEqualBeast hook. For
  // nodes, AssignEqualWork stops each member itself just before its order.
  ClearWorkersJobs();
  WaitBeforeWork(false, false, false);
  ShowAcceptedHover(isNotShowAcceptedHover);
}

void Worker_Group::AddQueueListHealing(worker_group::Classes classes, const NodeList& houses,
                                       bool isNotShowAcceptedHover) {
  BeginJob(false, false, -1, true);
  if (Work* work = _work.Get()) work->AddWork(classes, houses);
  _isJobDone = false;
  // Marked with isNotSave, so MarkResources returns before it writes the work record, the eta or
  // dropLeft. A heal therefore leaves the gathering budget as it was.
  if (FirstWorker()) MarkResources(FirstWorkerUID(), true, false, false, -1, -1, true, 0.0f);
  // Marking clears the holder's healing flag.
  if (Worker_Group_Work_Holder* holder = _workerGroupWorkHolder.Get()) holder->IsHealing(true);
  // The job stays open until the heal ends it (ForceRunOnWorkersJobDone).
  const engine::Handle<Worker_Group> self(this);
  // Sending members to a house can call back into code that destroys this group, so the handle is
  // tested before the hover is touched.
  RunFromWorkHolderHealing();
  if (self) ShowAcceptedHover(isNotShowAcceptedHover);
}

// Every new job starts from the same flags: a fresh harvester choice and the job's own kind.
void Worker_Group::BeginJob(bool isUpgrading_, bool isCleaning_, int upgradeToTier_, bool isHealing) {
  _harvesterRequestState = HarvesterRequestState::None;
  isUpgrading = isUpgrading_;
  isCleaning = isCleaning_;
  upgradeToTier = upgradeToTier_;
  _isHealing = isHealing;
}

// The saved work record is keyed by the first member's uid.
std::string Worker_Group::FirstWorkerUID() const {
  const Worker* first = FirstWorker();
  const Save_Workers::Data* record = first ? first->SaveData() : nullptr;
  return record ? record->uid : std::string();
}

void Worker_Group::ShowAcceptedHover(bool isNotShowAcceptedHover) {
  if (isNotShowAcceptedHover) return;
  if (Worker_Group_Request_Accept_Hover* mark = _acceptHover.Get()) mark->Show(THUMBS_UP_SECONDS);
}

void Worker_Group::SetComplicateWorkData(const ComplicateWorkData& complicateWorkData) {
  _complicateWorkData = complicateWorkData;
  const Work* work = _work.Get();
  // The second stage is saved under its own key, so that DeleteComplicateWorkSave can remove it
  // without touching the main record: work uid w7 gives w7_C. Without a Work the key stays empty
  // and there is nothing to delete.
  _complicateWorkSaveUID = work ? work->_workData.GetWorkUID() + "_C" : std::string();
  ComplicateWorkHelper* helper = _complicateWorkHelper.Get();
  // One helper serves the group for good: the remembered one, else one already on the object, else
  // a new one. Setup is given the stored copy of the data, not the caller's.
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
      // The distance is measured from the world origin, not from the workers. Nodes at (3,0,4) and
      // (0,0,2) have lengths 5 and 2, so the second is marked first. An empty handle counts as 0
      // and sorts to the front, and equal distances keep their order.
      const float da = a ? glm::length(a->transform().Position()) : 0.0f;
      const float db = b ? glm::length(b->transform().Position()) : 0.0f;
      return da < db;
    });
  for (const auto& h : data.resources)
    if (Object_Resources* node = h.Get())
      holder->AddAndMarkObjectResource(node, isMark, isUpgrading_, isCleaning_, upgradeToTier_, farmTier);
  for (const auto& h : data.beasts)
    if (Fight_Target* beast = h.Get()) holder->AddBeast(beast);
  if (isNotSave) return;
  if (Save_Work_Lists* list = WorkList())
    list->AddWork(data, *holder, workerUID, eta, GetPureClasses() == worker_group::Classes::Builder);
  _eta = eta;
  // dropLeft is the whole group's budget of drops for this job, set once here. Classes that don't
  // gather keep 0 and are not limited by it, because the checks on dropLeft ask for a resource
  // based class first or are reached only for one.
  dropLeft = 0;
  if (!ClassChecker::IsResourceBasedClass(GetClasses())) return;
  // The level comes from the first node after the sort and falls back to 1 without a node or its
  // data row.
  int level = 1;
  if (!data.resources.empty() && data.resources.front())
    if (const Object_Resources_Data* row = data.resources.front()->ObjectResourceData()) level = row->level;
  const Scriptable_Object_Holder* dataHolder = DataHolder::Data();
  const int gather = dataHolder && dataHolder->GameDatabase
                         ? dataHolder->GameDatabase->Costs_().GetGatherValue(GetClasses(), level)
                         : 0;
  // A gather value of 4 with three living members gives a budget of 12. Members resting in
  // temporary groups are not in _workers and add nothing.
  dropLeft += gather * static_cast<int>(Members(_workers).size());
}

void Worker_Group::WaitBeforeWork(bool isOnlyIdleWorker, bool isFromNewWorker, bool isFromCompleteJob) {
  const auto& commanding = isCommanderCommanding.Get();
  // A member that has just joined doesn't wait for the commander, and neither does a group for
  // which no isCommanderCommanding hook is set.
  if (isFromNewWorker || !commanding || !commanding(this)) {
    RunFromWorkHolder(isOnlyIdleWorker, isFromNewWorker, isFromCompleteJob);
    return;
  }
  // Only one wait runs at a time. A newer call replaces it, so the latest flags are the ones used
  // when the commander is done.
  if (waitForCommanderCommanding) StopRoutine(waitForCommanderCommanding);
  waitForCommanderCommanding = StartRoutine(WaitForCommanderCommanding(isOnlyIdleWorker, false, isFromCompleteJob));
}

engine::Routine Worker_Group::WaitForCommanderCommanding(bool isOnlyIdleWorker, bool isFromNewWorker,
                                                         bool isFromCompleteJob) {
  for (;;) {
    // The hook is read again on each frame, so the wait also ends if the hook is cleared in the
    // meantime.
    const auto& commanding = isCommanderCommanding.Get();
    if (!commanding || !commanding(this)) break;
    co_await engine::WaitFrame{};
  }
  // Cleared before the run: the share-out can reach WaitBeforeWork again, which would otherwise
  // stop the very routine it is running in.
  waitForCommanderCommanding = {};
  RunFromWorkHolder(isOnlyIdleWorker, isFromNewWorker, isFromCompleteJob);
}

void Worker_Group::ReleaseIdleSpotForWork() { ReturnIdlePosition(false, false); }

void Worker_Group::WalkHome(Worker* worker, bool isArriveCheck) {
  King_Idle_Positions* set = IdlePositions();
  if (!set) {
    // A group that holds no idle set tries once to take one. If it still has none, as when it is
    // snoozed or healing, the worker stays where it is.
    IdlePositionTypeCalculate();
    set = IdlePositions();
  }
  if (!set || !worker) return;
  Object_Command::OnArrive arrive;
  // Only a walk with the check reports to OnReachIdlePosition, which can split off the hurt and
  // ask for the next request. Members sent home in the middle of a job go without it.
  if (isArriveCheck) {
    engine::Handle<Worker_Group> self(this);
    arrive = [self](Worker* who) {
      if (Worker_Group* g = self.Get()) g->OnReachIdlePosition(who);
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
    // A gathering group is spent once its drops are used up: its idle members go home instead of
    // taking another node. Cleaning doesn't draw on the drops, so it carries on at dropLeft 0.
    const bool isSpent =
        ClassChecker::IsResourceBasedClass(GetClasses()) && dropLeft <= 0 && !(holder && holder->IsCleaning());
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
  // The idle set is given up even when no member was chosen. The last branch below takes a new one
  // if the whole group has to go home.
  ReleaseIdleSpotForWork();
  if (chosen.empty() || !holder) return;
  if (ClassChecker::IsBuffCaster(GetClasses()) && !isFromCompleteJob) return;  // the caster works on its own
  // The order of the cases is the order of priority: nodes, then beasts, then the second stage,
  // then home. A newcomer to a group without work gets no order here, and nobody is sent home
  // while a member still has an order running.
  if (holder->GetUpgradingObjectResourcesCount() > 0 || holder->GetObjectResourcesUnfinishedCount() > 0) {
    // A copy, because the share-out removes gone nodes from the list it is handed and the holder's
    // own list should not change through that.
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
    IdlePositionTypeCalculate();
    for (Worker* w : Members(_workers)) {
      // Stopped first so that no old order competes with the walk home. This walk carries the
      // arrival check, since it is the one that leads to the next request.
      w->StopAllWork();
      WalkHome(w, true);
      if (Hunter* unit = w->worker_Hunter.Get(); unit && healFightingUnit.Get()) healFightingUnit(unit, FULL_HEAL);
    }
  }
}

// Gives a single member an order from what the holder has left, as when it comes back from a
// temporary group. The other members keep their orders. With no work left, nothing is ordered and
// the member isn't sent home.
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
  // A missing node counts as done, so the share-outs can pass over gone entries with this one
  // test.
  if (!node) return true;
  const Worker_Group_Work_Holder* holder = _workerGroupWorkHolder.Get();
  using C = worker_group::Classes;
  // A felled tree or an emptied mine is still work for a cleaning job, so for these three node
  // types the end is IsCleaned and not IsDead.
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
  // Gone entries are removed from the caller's list as well, not only skipped.
  std::erase_if(targets, [](const engine::Handle<Object_Resources>& h) { return !h; });
  Object_Resources* best = nullptr;
  float bestDistance = 0.0f;
  for (const auto& h : targets) {
    Object_Resources* node = h.Get();
    if (!node || IsAlreadyDone(node)) continue;
    const float d = glm::distance(node->transform().Position(), position);
    // Straight-line distance, and only a strictly smaller one replaces the best: distances 4, 2, 2
    // choose the second node. The result is null when everything is done.
    if (!best || d < bestDistance) {
      best = node;
      bestDistance = d;
    }
  }
  return best;
}

// Shares nodes out in two rounds. The first gives each open node that nobody works on to one
// member, taken from the back; the second sends whoever is left to the nearest open node. With
// nodes A and B and members 1, 2, 3, member 3 gets A, 2 gets B, and 1 joins the nearer one.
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
  // A negative tier means an ordinary share-out: everyone qualifies and is stopped before the new
  // order. With a farm tier, a member qualifies only if it is idle or forced, and it isn't stopped
  // first.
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
    // The order may have called back at once and destroyed this group. Everything the loop uses up
    // to here is local, but IsAlreadyDone in the next round reads the group's own fields.
    if (!self) return;
  }
  for (const auto& h : unsent) {
    Worker* w = h.Get();
    if (!w || !qualifies(w)) continue;
    if (farmGroupTier < 0) w->StopAllWork();
    // The nearest node can be null when everything is done. The order is still given, and its
    // immediate callback is what moves the cycle on; OnWorkersJobDone puts such a nested call off
    // to the next frame.
    Order(w, GetNearestWork(list, w->transform().Position()), self);
    if (!self) return;
  }
}

void Worker_Group::AssignEqualBeast(BeastList& beasts, const std::vector<Worker*>& workers, bool isForce) {
  // The sharing out of beasts is left to a hook, and without it no orders are given. The list is
  // passed by reference, so callers hand in a copy of the holder's.
  if (assignEqualBeast.Get()) assignEqualBeast.Get()(*this, beasts, workers, isForce);
}

void Worker_Group::RunFromWorkHolderHealing() {
  ReturnIdlePosition(false, false);
  Worker_Group_Work_Holder* holder = _workerGroupWorkHolder.Get();
  const std::vector<Worker*> members = Members(_workers);
  // With no houses this returns without putting anyone on the waiting list. SeperateWorker
  // therefore calls waitForHouse itself in that case.
  if (members.empty() || !holder || holder->Resources().empty()) return;
  NodeList houses = holder->Resources();
  AssignEqualWorkHealing(houses, members);
}

// Sends members to healing houses, the least used house first: free beds are filled across the
// houses, then free queue places, and whoever remains joins a house already chosen whose queue
// isn't full. Only then are the splits handed over, so the counts read while planning don't
// include members chosen in this call. Anyone without a place goes on the waiting list.
void Worker_Group::AssignEqualWorkHealing(NodeList& houses, const std::vector<Worker*>& workers) {
  std::erase_if(houses, [](const engine::Handle<Object_Resources>& h) { return !h; });
  std::vector<engine::Handle<Worker>> given;
  for (Worker* w : workers)
    if (w) given.emplace_back(w);
  const HealingHouse& hq = healingHouse.Get();
  auto has = [&](const engine::Handle<Object_Resources>& h) { return h && hq.hasQueue && hq.hasQueue(h.Raw()); };
  auto assigned = [](const Worker* w) { return isWorkerAssignedToHouse.Get() && isWorkerAssignedToHouse(w); };
  auto waiting = [](const Worker* w) { return isWorkerWaitingForHouse.Get() && isWorkerWaitingForHouse(w); };
  auto putOnList = [](Worker* w) {
    if (waitForHouse.Get()) waitForHouse(w);
  };
  std::vector<engine::Handle<Worker>> inHand = given;
  if (!given.empty() && houses.empty()) {
    for (const auto& h : given)
      if (Worker* w = h.Get()) putOnList(w);
  } else if (!given.empty()) {
    // A house without a queue counts as 0 users and sorts to the front, but the passes below skip
    // it through has.
    auto users = [&](const engine::Handle<Object_Resources>& h) { return has(h) ? hq.usingCount(h.Raw()) : 0; };
    std::stable_sort(houses.begin(), houses.end(), [&](const auto& a, const auto& b) { return users(a) < users(b); });
    std::vector<engine::Handle<Worker>> candidates;
    // Only members not yet assigned to a house and without a running temporary heal are
    // candidates. Without the hook that tells who is assigned, nobody is.
    if (isWorkerAssignedToHouse.Get())
      for (const auto& h : given)
        if (Worker* w = h.Get(); w && !assigned(w) && TemporaryHealTimer(w) <= 0.0f) candidates.push_back(h);
    std::vector<SplitGroupToHeal> splits;
    // One split per house, so members taken for its beds and for its queue are handed over
    // together. The reference returned is good only until the next call, since adding a split can
    // move the others in memory.
    auto splitFor = [&](Object_Resources* house) -> SplitGroupToHeal& {
      for (auto& sp : splits)
        if (sp.house.Raw() == house) return sp;
      splits.push_back({engine::Handle<Object_Resources>(house), {}});
      return splits.back();
    };
    // Takes from the back of the candidates; the caller must have checked that the list isn't
    // empty.
    auto takeLast = [&](SplitGroupToHeal& sp) {
      sp.workers.push_back(candidates.back());
      candidates.pop_back();
    };
    for (const auto& h : houses) {
      if (!has(h) || hq.isBedFullPlusQueueAmount(h.Raw()) || hq.availableBed(h.Raw()) <= 0) continue;
      SplitGroupToHeal& sp = splitFor(h.Get());
      // With two free beds here and five candidates, the last two are taken and three go on to the
      // next house or to the queue pass.
      for (int bed = hq.availableBed(h.Raw()); bed > 0 && !candidates.empty(); --bed) takeLast(sp);
    }
    if (!candidates.empty()) {
      for (const auto& h : houses) {
        if (candidates.empty()) break;
        if (!has(h) || hq.isQueuingFull(h.Raw()) || hq.availableQueue(h.Raw()) <= 0) continue;
        SplitGroupToHeal& sp = splitFor(h.Get());
        for (int place = hq.availableQueue(h.Raw()); place > 0 && !candidates.empty(); --place) takeLast(sp);
      }
      // The remainder goes entirely to the first split whose house reports that its queue isn't
      // full.
      for (auto& sp : splits) {
        if (candidates.empty()) break;
        if (!has(sp.house) || hq.isQueuingFull(sp.house.Raw())) continue;
        while (!candidates.empty()) takeLast(sp);
      }
    }
    // Handing a split to its house runs walks whose arrivals may call back in here; each
    // split holds its own workers by handle.
    const engine::Handle<Worker_Group> self(this);
    for (const auto& sp : splits) {
      if (!has(sp.house) || sp.workers.empty()) continue;
      std::vector<Worker*> list;
      for (const auto& h : sp.workers)
        if (Worker* w = h.Get()) list.push_back(w);
      hq.add(sp.house.Get(), list);
      if (!self) return;
    }
    for (const auto& h : candidates)
      if (Worker* w = h.Get()) putOnList(w);
    // When everyone was placed, the whole group is checked again below, which catches members that
    // were never candidates or that a house didn't take. Otherwise only the leftovers are checked.
    inHand = candidates.empty() ? given : candidates;
  }
  // Both hooks are needed to tell who has no place yet. With them, a member already assigned or
  // already waiting is not listed a second time.
  if (!isWorkerAssignedToHouse.Get() || !isWorkerWaitingForHouse.Get()) return;
  for (const auto& h : inHand)
    if (Worker* w = h.Get(); w && !assigned(w) && !waiting(w)) putOnList(w);
}

// Decides what one member does next when it reports back; the overload without parameters only
// reads the flag. The member stays on its target while there is work in it, else it helps the
// others, else it stops and may move the whole group's cycle on.
void Worker_Group::IsJobDone(Worker* worker, bool isUseFarmGroupTier, bool isFromExcite, bool isFromBuyIap) {
  onJobDone.Raise(worker, isUseFarmGroupTier, isFromExcite, isFromBuyIap);
  // With the job closed there is no work to return to, so at most the request for the next job is
  // repeated. Both cases need an idle set, and the one from excite also needs it not to be a
  // temporary one.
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
    // A cleaner stays on its own node until that node is cleaned, and only then looks at the rest
    // of the job.
    if (target && !target->IsCleaned()) {
      Order(worker, target, self);
      return;
    }
    if (holder->GetCurrentWorkCount() > 0) {
      AssignIdleWorkerToHelpOther(nullptr);
      return;
    }
  } else if (target && !target->IsDead() && (!ClassChecker::IsResourceBasedClass(GetClasses()) || dropLeft > 0)) {
    // With the tier flag, a farmer may be given another plot of the same group. Without it, the
    // member goes back to the same node.
    if (isUseFarmGroupTier)
      WorkOnFarmSameTier(worker, target->_resourceGroup.Get());
    else
      Order(worker, target, self);
    return;
  }
  const worker_group::Classes classes = GetClasses();
  // A farmer or builder whose own target is finished helps with the marked nodes that are still
  // open, so the job isn't closed under the others.
  if ((ClassChecker::IsFarmer(classes) || ClassChecker::IsBuilder(classes)) && IsCurrentWorkNotFinished()) {
    AssignIdleWorkerToHelpOther(nullptr);
    return;
  }
  worker->StopAllWork();
  // A gatherer with drops left is only stopped here. IsHadResourcePoint cleans up the holder when
  // the drops are spent, so the order of the test keeps it from running for other classes.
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
        row->onlineTime = Game_Clock::ToGameTime(static_cast<float>(TimeTick::GetTimePass(row->dtOnOrder)));
  NodeList targets;
  for (Object_Resources* p : plots) targets.emplace_back(p);
  // A tier of zero or more makes AssignEqualWork take the worker only if its last order is
  // finished, and leaves out the stop before the new order.
  AssignEqualWork(targets, {worker}, group->TargetFarmingTier(), false);
}

void Worker_Group::AssignIdleWorkerToHelpOther(Worker* newWorker) {
  if (IsJobDone()) return;
  const Worker_Group_Work_Holder* holder = _workerGroupWorkHolder.Get();
  // A healing job is left out because its members are placed in houses, not shared out over nodes.
  // A newcomer skips the wait for the commander; if there is nothing to help with, it walks home
  // through its own current group.
  if (holder && !holder->IsHealing() && holder->GetCurrentWorkCount() > 0) {
    WaitBeforeWork(true, newWorker != nullptr, false);
  } else if (newWorker) {
    if (Worker_Group* own = newWorker->DynamicWorkerGroup()) own->WalkHome(newWorker, false);
  }
}

// More than a question: when the drops are used up and the job isn't cleaning, it also cleans up
// the holder. Don't call it just to look.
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
  // Read while the holder still has its old targets, before the CleanUp below.
  const bool isMarble = holder->IsOldTargetMarble();
  // One ask per member; an answer of the other marble-ness is dropped.
  std::vector<Object_Resources*> found;
  if (const auto& nearest = getNearestResources.Get())
    for (Object_Resources* node : nearest(GetClasses(), isMarble, static_cast<int>(Members(_workers).size())))
      if (node && node->IsMarble() == isMarble) found.push_back(node);
  // Done only after the search, and also when nothing was found. OnWorkersJobDone reads the
  // holder's count again right after this call to decide whether to go on.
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
  // A buff caster works on its own and not from the holder, so its saved work record tells whether
  // it is still busy. A missing save or record means it is not.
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
  // The count is frozen while work is open. If it was last 4 and one member splits off mid-job, it
  // stays 4 until the work is finished, and only then is the group counted again.
  if (IsCurrentWorkNotFinished()) return _targetAmount;
  _targetAmount = _isHero || _isDinoWorkers ? HERO_WORKER_TARGET_AMOUNT : static_cast<int>(Members(_workers).size());
  return _targetAmount;
}

engine::Routine Worker_Group::DeferredJobDone() {
  co_await engine::WaitFrame{};
  // Both are cleared before the call, so that a nested call inside that run can put off another
  // one.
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
  // Lowers the depth on whichever return is taken. Without it, an early return would leave the
  // depth above zero and each later call would only put itself off to the next frame.
  struct Depth {
    int& depth;
    ~Depth() { --depth; }
  } depth{_jobDoneDepth};

  const std::vector<Worker*> members = Members(_workers);
  // A heal ends only when the last member is well. A rest for stamina looks at the saved tired
  // flag, a heal of wounds at IsHurt.
  if (_isHealing || _isHealingStamina) {
    for (Worker* w : members) {
      const Save_Workers::Data* record = w->SaveData();
      if (_isHealingStamina ? (record && record->isTire) : w->IsHurt()) return;
    }
  }
  if (IsAnyWorkerHurt()) {
    bool allHurt = true;
    for (Worker* w : members) {
      if (!w->IsHurt()) {
        allHurt = false;
        break;
      }
      // A hurt member found before the first unhurt one still holds a healing job open while its
      // temporary heal runs.
      if ((_isHealing || _isHealingStamina) && TemporaryHealTimer(w) > 0.0f) return;
    }
    if (allHurt) {
      // With everyone hurt nobody can deliver, so the close is forced and skips the goods. It
      // still waits until the last order has ended.
      if (IsAllWorkersIdle()) CloseJob(true);
      return;
    }
  }
  Worker_Group_Work_Holder* holder = _workerGroupWorkHolder.Get();
  if (!ClassChecker::IsResourceBasedClass(GetClasses()) || IsHadResourcePoint()) {
    // A gatherer without drops doesn't get here and goes on to the second stage or the close.
    // FindMoreTarget does nothing for other classes, so their count stays 0 and they fall through
    // as well.
    if (holder && holder->GetCurrentWorkCount() == 0) FindMoreTarget();
    if (holder && holder->GetCurrentWorkCount() > 0) {
      // Only idle members are sent, so those still at work keep their orders.
      WaitBeforeWork(true, false, false);
      return;
    }
  }
  if (!_complicateWorkData.resAfterClean.empty()) {
    if (RunSecondStage()) return;
  }
  CloseJob(false);
}

// Starts the work that follows a cleaning, on the nodes kept in resAfterClean. True means the job
// goes on and must not be closed, either because a member still has something to deliver or
// because the second job has begun.
bool Worker_Group::RunSecondStage() {
  for (Worker* w : Members(_workers)) {
    // The stage waits until nobody has piles or carried goods. The first member found with some is
    // sent off, and the rest are looked at on a later call.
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
  // Emptied before AddQueueList runs, because that call can lead back to OnWorkersJobDone, which
  // would start this stage again as long as the list has entries.
  _complicateWorkData.resAfterClean.clear();
  DeleteComplicateWorkSave();
  if (!isAnyAlive) return false;
  const Worker_Group* owner = _complicateWorkData.worker_Group.Get();
  // The new job takes the class of the group that asked for it, if that group still exists, and
  // carries on with the current eta.
  AddQueueList(owner ? owner->GetClasses() : GetClasses(), after, false, false, -1, _complicateWorkData.farmTier, false,
               false, _eta, false);
  return true;
}

void Worker_Group::DeleteComplicateWorkSave() {
  if (_complicateWorkSaveUID.empty()) return;
  if (Save_Work_Lists* list = WorkList()) list->DeleteWork(_complicateWorkSaveUID);
  _complicateWorkSaveUID.clear();
}

void Worker_Group::CloseJob(bool isForce) {
  _complicateWorkData = {};
  DeleteComplicateWorkSave();
  if (healFightingUnit.Get())
    for (const auto& h : _hunters)
      if (Hunter* unit = h.Get()) healFightingUnit(unit, FULL_HEAL);
  // A forced close skips the whole delivery step, so piles and carried goods don't hold it up.
  if (!isForce) {
    // Read once before the loop, since the calls in it can change the members' piles while the
    // others are still to be asked.
    const bool hadPickUpLeft = IsGroupHadPickUpDataLeft();
    bool busy = false;
    for (Worker* w : Members(_workers)) {
      if (w->IsHurt()) continue;
      w->CheckPickUpStatus();
      const bool idle = w->ObjectState()->CurrentState() == Object_State::State::Idle;
      // Piles come before carried goods. A member with either keeps the job open, even if it is
      // moving and gets no new walk now. One with empty hands helps with others' piles if there
      // were some, else walks home.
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
    // Leaves before the done flags are set, so the job is still open and a later call goes through
    // the deliveries again.
    if (busy) return;
  }
  // Counted before the flags below are set, so that one hunt is counted once.
  if (IsHunting() && !IsJobDone()) huntsClosed = huntsClosed.Get() + 1;
  if (Work* work = _work.Get()) work->_workData.isJobDone = true;
  _isJobDone = true;
  // A finished rest refills the stamina of the main group only; a temporary group leaves that to
  // the group it split from.
  if ((_isHealing || _isHealingStamina) && !_isTemporaryGroup) {
    if (Worker_Group_Stamina* stamina = _stamina.Get()) stamina->Rest(false);
    _isHealingStamina = false;
    RefreshStaminaData();
  }
  ClearWork(isForce, isForce, false);
  // Must come after the done flag is set: with an open job and nobody hurt, CheckIsReadyToOrder
  // returns without walking the group home.
  if (!_isTemporaryGroup) CheckIsReadyToOrder(false, false, nullptr);
  if (Work* work = _work.Get()) {
    work->_workData.resources.clear();
    work->_workData.beasts.clear();
  }
  _targetToBuilt = {};
  _targetToUpgrade = {};
}

// ---------------------------------------------------------------- membership

void Worker_Group::SetWorkers(const std::vector<engine::Handle<Worker>>& workers) {
  _workers = workers;
  if (GetClasses() != worker_group::Classes::Hunter) return;
  // Rebuilt from the new members, because IsAnyWorkerHurt takes an empty hunter list or a gone
  // entry as hurt.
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
  // What an absence means depends on the class. A hunter group with no unit, or with one gone,
  // counts as hurt. Explorers and merchants never do. For the rest an empty list counts as hurt,
  // while a gone member is passed over.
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
  // Gone members count as hurt, and so an empty group answers true.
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
    // Waiting for a house counts as resting, not only being assigned to one.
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
    // The held set is released completely before the new one is taken, so passing the set already
    // held frees it and takes it again.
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
  // Pets, groups that are healing or resting, and snoozed groups don't take a place in the idle
  // area.
  if (GetClasses() == worker_group::Classes::Pet || IsHealingOrResting(false) || !area || !IsLineUp()) return;
  area->TakeIdleSet(this);
}

void Worker_Group::ReturnIdlePosition(bool isCheckOrder, bool isBypassCenterIdlePosition) {
  King_Idle_Positions* held = IdlePositions();
  // Giving up a temporary set, or having none, frees no real place, so the queue is worked out
  // again only for a real set or when the caller asks for it.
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
  // Members get fixed places by index only in a full group that isn't going to sleep. With a limit
  // of 5, five members take places 0 to 4, while four just walk to the set.
  const bool indexed = !toSleep && max > 0 && static_cast<int>(_workers.size()) >= max;
  engine::Handle<Worker_Group> self(this);
  // A copy, since an arrival can split hurt members out of _workers while the walks are still
  // being given.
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
  // Forced: the request is made at once, without a walk, but only for a group that holds a real
  // idle set.
  if (isForce) {
    King_Idle_Positions* set = IdlePositions();
    if (set && !set->IsTemporary() && groupReadyToOrder.Get()) groupReadyToOrder(this, true, false);
    return;
  }
  if (Worker_Group_Hover* hover = _workerGroupHover.Get()) hover->TurnOffHover();
  // A healthy group with an open job stops here. One with a hurt member goes on, because its
  // arrival at the idle spot is what splits the hurt off.
  if (!IsJobDone() && !IsAnyWorkerHurt()) return;
  // A group that is just being created keeps the set it was given.
  if (!isFromGroupCreation) IdlePositionTypeCalculate();
  King_Idle_Positions* set = IdlePositions();
  if (!set) return;
  // On a temporary set a lined-up group only has its place in the queue updated, while a snoozed
  // one walks there to sleep.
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
  // Hurt members are split off first, so that the request below is made for those who can work. A
  // temporary group isn't split again.
  if (!_isTemporaryGroup) SeperateWorker(false, nullptr, nullptr);
  if (!self || IsDestroyPending()) return;
  const King_Idle_Positions* set = IdlePositions();
  // A snoozed group counts as placed wherever it is.
  const bool placed = (set && !set->IsTemporary()) || !IsLineUp();
  // Runs on each arrival, but asks only once the last member is idle: with three walking home, the
  // first two arrivals usually pass without a request.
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
  // A snooze is recorded under the name of the group's object, so renaming the object would lose
  // the match.
  if (uid == gameObject().Name()) CheckIsReadyToOrder(false, false, nullptr);
}

void Worker_Group::ReloginReposition() {
  for (const auto& h : _workers)
    if (Worker* w = h.Get()) SnapSpeed(w);
}

// ---------------------------------------------------------------- splitting

Worker_Group* Worker_Group::SplitOff(Worker* worker, const char* namePrefix) {
  // The component stays on the worker after a split ends and is used again; SetUsingState tells
  // whether a split is running.
  Worker_Temporary_Group* split = worker->worker_Temporary_Group.Get();
  if (!split) {
    split = worker->gameObject().AddComponent<Worker_Temporary_Group>();
    worker->worker_Temporary_Group = engine::Handle<Worker_Temporary_Group>(split);
  }
  auto record = std::make_shared<Temporary_Group>();
  split->SetUsingState(true, record);
  split->MainWorkerGroup(this);
  // The member moves from _workers to _workersTemporary, and its hunter unit likewise. IsFull
  // counts both lists, so its place isn't given to someone else in the meantime.
  std::erase_if(_workers, [&](const engine::Handle<Worker>& h) { return h.Raw() == worker; });
  _workersTemporary.emplace_back(worker);
  if (ClassChecker::IsHunterPrefabUsing(worker->Classes()) && worker->worker_Hunter) {
    const auto* unit = worker->worker_Hunter.Raw();
    std::erase_if(_hunters, [&](const engine::Handle<Hunter>& h) { return h.Raw() == unit; });
    _huntersTemporary.push_back(worker->worker_Hunter);
  }
  // The list, the worker's component and the new group share this one record, and
  // DeleteTemporaryGroup finds the split by comparing that pointer.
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
  // The callback runs even when nothing can be split, but not if this group is destroyed on the
  // way. It gets null if the group it was meant for is gone.
  if (_workers.empty() || !makeTemporaryGroup.Get() || !getNearestHouse.Get()) {
    runCallback();
    return;
  }
  engine::Handle<Worker_Group> self(this);
  const auto members = _workers;  // the split changes the list under the walk
  for (std::size_t i = members.size(); i-- > 0;) {
    Worker* w = members[i].Get();
    if (!w) continue;
    // A member whose split is still running isn't split a second time.
    if (const Worker_Temporary_Group* split = w->worker_Temporary_Group.Get(); split && split->IsUsing()) continue;
    const Save_Workers::Data* saved = w->SaveData();
    // On loading, the saved flag decides who is hurt, and the member is snapped to its place. At
    // other times the worker's current state is asked.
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
    // Without a house the healing job is opened with an empty list, which gives no order, so the
    // member is put on the waiting list by hand.
    if (houses.empty()) {
      if (tired || hurt) {
        temporary->_isHealingStamina = tired;
        temporary->AddQueueListHealing(w->Classes(), {}, true);
      }
      if (waitForHouse.Get()) waitForHouse(w);
    } else if ((tired || hurt) && healTimer > 0.0f) {
      temporary->_isHealingStamina = tired;
      temporary->AddQueueListHealing(w->Classes(), Handles(houses), true);
    }
  }
  if (!self) return;
  // When the last member has been split off, the idle set is given back and the job is cleared, as
  // nobody is left to work on it.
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
    // After a load, members still here with heal time left go back to resting together as one
    // group.
    if (resting) {
      const std::vector<Object_Resources*> houses = NearestHouses(_workers);
      if (!houses.empty()) {
        _isHealingStamina = true;
        AddQueueListHealing(GetClasses(), Handles(houses), true);
      }
    }
  }
  runCallback();
}

void Worker_Group::ClearWorkOfGoneMembers() {
  if (IsHunting() && !IsJobDone()) huntsClosed = huntsClosed.Get() + 1;
  _isJobDone = true;
  Work* work = _work.Get();
  if (!work) return;
  work->_workData.isJobDone = true;
  // Forced, as if its members had fallen: the saved record goes with the marks.
  work->ClearWork(_workerGroupWorkHolder.Get(), false, true, true);
  work->_workData.beasts.clear();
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
    // Each member rests in a temporary group of its own, but only the first of them shows the
    // accept mark.
    if (!temporary) continue;
    temporary->_isHealingStamina = true;
    temporary->AddQueueListHealing(classes, Handles(objectResources), true);
    if (first)
      if (Worker_Group_Request_Accept_Hover* mark = temporary->_acceptHover.Get()) mark->Show(THUMBS_UP_SECONDS);
    first = false;
  }
  if (std::none_of(_workers.begin(), _workers.end(), [](const engine::Handle<Worker>& h) { return bool(h); }))
    ReturnIdlePosition(false, false);
  // The resting now belongs to the temporary groups, so the main group's own flags must not hold
  // its job cycle back.
  _isHealing = false;
  _isHealingStamina = false;
}

void Worker_Group::DeleteTemporaryGroup(const std::shared_ptr<Temporary_Group>& given) {
  // Held here: the caller may hand in the list's own entry, which the erase below destroys.
  const std::shared_ptr<Temporary_Group> tg = given;
  auto at = std::find(temporaryGroups.begin(), temporaryGroups.end(), tg);
  // A record that is no longer listed is ignored, so a second call for the same split does
  // nothing.
  if (!tg || at == temporaryGroups.end()) return;
  if (Worker_Group* temporary = tg->WorkerGroup()) {
    // A copy of the temporary group's members, who are moved back one by one, with their hunter
    // units, before that group is destroyed.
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
  // Looked up again, since the calls above may have changed the list and left the earlier position
  // out of date.
  temporaryGroups.erase(std::find(temporaryGroups.begin(), temporaryGroups.end(), tg));
  if (IsJobDone()) CheckIsReadyToOrder(true, false, nullptr);
}

void Worker_Group::TransferTemporaryGroupBack(const std::shared_ptr<Temporary_Group>& tg, Worker* w) {
  if (tg) tg->isFinish = true;
  engine::Handle<Worker> worker(w);
  DeleteTemporaryGroup(tg);
  // Comes after the merge, so that the worker gets its order from this group's holder.
  if (worker) RunFromWorkHolder(worker.Get());
}

// ---------------------------------------------------------------- stamina

void Worker_Group::DeplateGroupStamina(bool isFromLogin) {
  // Loading a job, healing, resting and exploring cost no stamina.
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
  RefreshWorkerStatus();
  Worker_Group_Stamina* stamina = _stamina.Get();
  if (!stamina || !stamina->HasSaveData()) return;
  if (isRestedWhileAway.Get() && isRestedWhileAway(gameObject().Name())) {
    // A group that rested while the game was closed gets full stamina and healed members. Both
    // stamina rows are set to the same one, so no step between them remains.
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
  // With stamina left, nobody stays tired, and leftover heal time is cleared unless the member is
  // really hurt. A group at zero keeps its flags and goes on resting.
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
  // Members resting in temporary groups are healed as well, since they are no longer in _workers.
  for (const auto* list : {&_workers, &_workersTemporary})
    for (const auto& h : *list)
      if (Worker* w = h.Get())
        if (Worker_Hurt* hurt = w->WorkerHurt()) hurt->FinishHealing(false);
  // Hides the file-wide constant of the same name, so a change to that one doesn't affect this
  // method.
  constexpr float FULL_HEAL = 9999.0f;
  if (!healFightingUnit.Get()) return;
  for (const auto* list : {&_hunters, &_huntersTemporary})
    for (const auto& h : *list)
      if (Hunter* unit = h.Get()) healFightingUnit(unit, FULL_HEAL);
}

// ---------------------------------------------------------------- bubble objects

void Worker_Group::GetBubbleObjectFromPool() {
  // One bubble per group; asking again while it is held does nothing.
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
  // Turned to face the map camera, so the pivot's height stands up the screen. The object stays
  // where the pool placed it, on the group, until its follower moves it.
  object->transform().SetLocalRotation(glm::angleAxis(glm::radians(BUBBLE_TILT_DEGREES), glm::vec3(1, 0, 0)));
  object->transform().SetLocalScale(glm::vec3(1.0f));
  if (WorkerGroupBubbleSetup* setup = object->GetComponent<WorkerGroupBubbleSetup>())
    setup->Setup(_workerGroupHover.Get(), _workerGroupAds.Get(), _workerGroupBubbleSkin.Get());
}

void Worker_Group::ReturnBubbleObjectToPool() {
  // The three components let go of the bubble before it goes back, because the pool may hand the
  // same object to another group.
  if (Worker_Group_Hover* hover = _workerGroupHover.Get()) hover->CleanFromPooling();
  if (Worker_Group_Ads* ads = _workerGroupAds.Get()) ads->CleanFromPooling();
  if (WorkerGroupBubbleSkin* skin = _workerGroupBubbleSkin.Get()) skin->CleanFromPooling();
  engine::GameObject* object = _bubbleObject.Get();
  WorkerGroupBubblePooling* pool = WorkerGroupBubblePooling::Instance.Get();
  if (object && pool) {
    if (FollowObject* follow = object->GetComponent<FollowObject>()) follow->SetUpdate(false);
    pool->Return(object);
  }
  _bubbleObject = {};
}

engine::GameObject* Worker_Group::NotEnoughCostBubbleObject() {
  // Taken from the pool on the first request and kept until ReturnNotEnoughCostBubble. It follows
  // the first living member, or the group's own object when there is none.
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
    // The follower is switched off first, so that an object lying in the pool doesn't keep moving
    // after this group.
    if (FollowObject* follow = object->GetComponent<FollowObject>()) follow->SetUpdate(false);
    pool->Return(object);
  }
  _notEnoughCostBubble = {};
  _notEnoughCostBubbleObject = {};
}

}  // namespace thornveil
