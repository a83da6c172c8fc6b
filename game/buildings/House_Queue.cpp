/*
 * Runs the resting of hurt and tired workers in one house. usingWorkers holds everyone the house
 * has taken, workersInHouse those of them who hold a bed, and the difference is the queue. Add
 * walks workers to the door or a waiting spot, the door hands out beds, and a batch starts once
 * the beds are full or nobody waits. Update counts one shared timer down, releases the batch and
 * calls for the next workers; ForceHeal ends a rest early. Arrival callbacks and job handlers can
 * change the lists or destroy the house, hence the handles and repeated checks.
 */
#include "game/buildings/House_Queue.hpp"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "engine/core/RunSummary.hpp"
#include "game/buildings/BuildOrderController.hpp"
#include "game/buildings/Building_Upgrade.hpp"
#include "game/buildings/Healing_No_House_Queue.hpp"
#include "game/buildings/Hotspring.hpp"
#include "game/buildings/HotspringRestingVisual.hpp"
#include "game/buildings/House_Healing_Upgrade.hpp"
#include "game/buildings/House_Queue_Position.hpp"
#include "game/buildings/Pile.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Stamina_List.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Get_Timer_By_Second.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/foundation/TimerUpdate.hpp"
#include "game/king/King.hpp"
#include "game/presentation/bubbles/Action_Timer.hpp"
#include "game/presentation/effects/Fade_Animation.hpp"
#include "game/presentation/flow/Play_Scene_Controller.hpp"
#include "game/units/Object_Animation.hpp"
#include "game/units/Object_Command.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/Object_State.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_Hurt.hpp"
#include "game/units/Worker_Temporary_Group.hpp"
#include "game/units/Worker_Tick.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

namespace {
using WorkerList = std::vector<engine::Handle<Worker>>;

// Counts only workers that still exist. A list can hold handles of destroyed ones until it is next
// cleaned, so its size() may be too high.
int Present(const WorkerList& list) {
  return static_cast<int>(
      std::count_if(list.begin(), list.end(), [](const engine::Handle<Worker>& h) { return static_cast<bool>(h); }));
}

bool Holds(const WorkerList& list, const Worker* w) {
  return w && std::any_of(list.begin(), list.end(), [&](const engine::Handle<Worker>& h) { return h.Raw() == w; });
}

void Remove(WorkerList& list, const Worker* w) {
  std::erase_if(list, [&](const engine::Handle<Worker>& h) { return h.Raw() == w; });
}

const Stamina_List* Table() {
  const Scriptable_Object_Holder* holder = DataHolder::Data();
  if (!holder) holder = Scriptable_Object_Holder::Instance.Get();
  return holder && holder->GameDatabase ? &holder->GameDatabase->StaminaList() : nullptr;
}

// A worker without a save record counts as rested, so BringMoreQueue releases it instead of
// sending it to a bed.
bool StillNeedsRest(const Worker* w) {
  const Save_Workers::Data* record = w ? w->SaveData() : nullptr;
  return record && (record->isHurt || record->isTire);
}
}  // namespace

void House_Queue::Awake() {
  // The groups share their healing out through these: the houses stand later than the units.
  auto queueOf = [](const Object_Resources* node) -> House_Queue* {
    return node ? const_cast<Object_Resources*>(node)->gameObject().GetComponent<House_Queue>() : nullptr;
  };
  // These hooks are static and each house sets them again to the same effect, because they find
  // the queue from the node passed in. The second to sixth use that queue without a null check, so
  // a caller has to ask the first one whether the node has a queue.
  Worker_Group::healingHouse = Worker_Group::HealingHouse{
      [queueOf](const Object_Resources* n) { return queueOf(n) != nullptr; },
      [queueOf](const Object_Resources* n) { return static_cast<int>(queueOf(n)->UsingWorkers().size()); },
      [queueOf](const Object_Resources* n) { return queueOf(n)->GetAvailableBed(); },
      [queueOf](const Object_Resources* n) { return queueOf(n)->GetAvailableQueue(); },
      [queueOf](const Object_Resources* n) { return queueOf(n)->IsBedFullPlusQueueAmount(); },
      [queueOf](const Object_Resources* n) { return queueOf(n)->IsQueuingFull(); },
      [queueOf](Object_Resources* n, const std::vector<Worker*>& workers) {
        if (House_Queue* q = queueOf(n)) q->Add(workers);
      }};
  // The per-frame step stays off until the first batch starts.
  SetEnabled(false);
  engine::Handle<House_Queue> self(this);
  _onInit = World_Controller::onInit().Subscribe([self] {
    if (House_Queue* q = self.Get()) q->OnInitialize();
  });
  _onTimePassed = Play_Scene_Controller::onTimePassed().Subscribe([self](int seconds, bool isFromFocus) {
    if (House_Queue* q = self.Get()) q->OnGameFocused(seconds, isFromFocus);
  });
}

void House_Queue::OnDestroy() {
  _onInit = {};
  _onTimePassed = {};
  if (const auto& remove = registry.Get().removeHouse) remove(this);
}

Object_Resources* House_Queue::ObjectResources() const {
  if (Object_Resources* node = _objectResources.Get()) return node;
  return const_cast<House_Queue*>(this)->gameObject().GetComponent<Object_Resources>();
}

glm::vec3 House_Queue::HousePosition() const {
  const Object_Resources* node = ObjectResources();
  return node ? node->transform().Position() : const_cast<House_Queue*>(this)->transform().Position();
}

bool House_Queue::IsUser(const Worker* worker) const { return Holds(usingWorkers, worker); }
bool House_Queue::IsInside(const Worker* worker) const { return Holds(workersInHouse, worker); }

// A bedAmount of 0 or more overrides the table, and 0 then means no beds; a negative one asks the
// table. With no table the answer is 0, so the house counts as full.
int House_Queue::GetMaxBedAmount() const {
  if (bedAmount >= 0) return bedAmount;
  const Stamina_List* table = Table();
  return table ? table->GetMaxHealPerRound(ObjectResources()) : 0;
}

int House_Queue::GetAvailableBed() const { return std::max(0, GetMaxBedAmount() - Present(workersInHouse)); }

int House_Queue::GetCurrentQueuingAmount() const {
  return std::max(0, Present(usingWorkers) - Present(workersInHouse));
}

// A house without a hot spring is never locked. A bought spring stays locked until its purchase
// animation is over.
bool House_Queue::IsHotspringUnlocked() const {
  const Hotspring* spring = _hotspring.Get();
  if (!spring) return true;
  if (spring->isBoughtAnimationStillUsing) return false;
  return spring->IsBought();
}

// A locked hot spring reports a full queue, which is how Add turns workers away from it. The limit
// covers waiting workers only: with 3 users and 2 of them inside, 1 is compared with
// QUEUE_PER_BED.
bool House_Queue::IsQueuingFull() const {
  if (_hotspring && !IsHotspringUnlocked()) return true;
  return GetCurrentQueuingAmount() >= QUEUE_PER_BED;
}

// This counts beds taken, the next method everyone accepted. With 2 beds, one worker inside and
// one still walking up, this is false and the next is true.
bool House_Queue::IsBedFull() const { return Present(workersInHouse) >= GetMaxBedAmount(); }
bool House_Queue::IsBedFullPlusQueueAmount() const { return Present(usingWorkers) >= GetMaxBedAmount(); }

bool House_Queue::IsBedUpgradeInProcess() const {
  const Object_Resources* node = ObjectResources();
  const Pile* pile = node ? node->GetPile() : nullptr;
  const PileInventory* inventory = pile ? pile->GetPileInventory() : nullptr;
  return inventory && inventory->isUsing && inventory->pileType == PileInventory::PileType::BedUpgrade;
}

// The rank is a base plus the distance from the world origin, lowered by each bed level and
// building level. An unlocked hot spring ranks 0 wherever it stands, as does a house without a
// node.
float House_Queue::GetHouseHealRarity() const {
  const Object_Resources* node = ObjectResources();
  if ((_hotspring && IsHotspringUnlocked()) || !node) return 0.0f;
  float rank = BASE_HOUSE_RARITY + glm::length(node->transform().Position());
  if (const House_Healing_Upgrade* beds = node->house_Healing_Upgrade.Get())
    rank -= static_cast<float>(beds->GetUpgradeCount()) * BED_LEVEL_RARITY_MULTIPLIER;
  if (const Building_Upgrade* level = node->building_Upgrade.Get())
    rank -= static_cast<float>(level->UpgradeCount()) * HOUSE_LEVEL_RARITY_MULTIPLIER;
  return rank;
}

void House_Queue::Initialize() {
  isInitialized = true;
  if (const auto& add = registry.Get().addHouse) add(this);
}

// On world start a house registers itself only if its node reports IsDead; otherwise it waits for
// a call to Initialize.
void House_Queue::OnInitialize() {
  const Object_Resources* node = ObjectResources();
  if (node && node->IsDead()) Initialize();
}

// Healing speed is the fraction of the rest taken off: 60 s at a speed of 0.25 gives 60 - 15 = 45
// s. A speed of 0 or less changes nothing.
float House_Queue::GetBuildingHealTimer(bool isInjured) const {
  const Stamina_List* table = Table();
  if (!table) return 0.0f;
  const Object_Resources* node = ObjectResources();
  const float t = table->GetHealTimer(node, isInjured);
  const float s = table->GetHealingSpeed(node);
  return s > 0.0f ? t - t * s : t;
}

void House_Queue::DropDestroyed() {
  std::erase_if(usingWorkers, [](const engine::Handle<Worker>& h) { return !h; });
  std::erase_if(workersInHouse, [](const engine::Handle<Worker>& h) { return !h; });
}

// Gives the length of a new batch: the house's own rest or the shortest running timer among its
// users, waiting ones included. A 60 s rest with timers of 40 and 0 gives 40.
float House_Queue::GetLowestHealTimer(bool isInjured) {
  float lowest = GetBuildingHealTimer(isInjured);
  DropDestroyed();
  // A user healed meanwhile has no time left; a batch of 0 s would never end, so only running
  // timers count.
  for (const auto& h : usingWorkers)
    if (const Save_Workers::Data* record = h->SaveData(); record && record->healTimer > 0.0f)
      lowest = std::min(lowest, record->healTimer);
  return lowest;
}

// Takes workers in until the queue is full and leaves the rest of the list alone. Nothing is
// returned, so a caller finds out who was taken through IsUser.
void House_Queue::Add(const std::vector<Worker*>& workers) {
  if (BuildOrderController* order = BuildOrderController::Instance.Get()) order->RefreshUpgradeBubble();
  const auto& isAssigned = registry.Get().isWorkerAssignedToHouse;
  // Arrivals may run inside the walk orders below and change the lists: the given workers are
  // held by handle and each is checked again before it is taken.
  std::vector<engine::Handle<Worker>> given;
  for (Worker* w : workers) given.emplace_back(w);
  const engine::Handle<House_Queue> self(this);
  for (const auto& h : given) {
    if (!self) return;
    if (IsQueuingFull()) break;
    Worker* w = h.Get();
    if (!w || IsUser(w)) continue;
    if (isAssigned && isAssigned(w)) continue;
    usingWorkers.push_back(h);
    if (Save_Workers::Data* record = w->SaveData()) {
      // A running timer is kept, so a worker part-way through a rest does not start over.
      // Otherwise a worker beyond the bed count gets the house's time multiplied by the queue
      // length, itself included: with both of 2 beds taken and 60 s each, the third user gets 60
      // and the fourth 120.
      if (record->healTimer <= 0.0f) {
        const float own = GetBuildingHealTimer(record->isHurt);
        record->healTimer =
            Present(usingWorkers) > GetMaxBedAmount() ? own * static_cast<float>(GetCurrentQueuingAmount()) : own;
      }
    }
    // A sole user goes straight to the door. Others go to a waiting place, and OnMoved then calls
    // the first in line, not necessarily the one who arrived.
    if (Present(usingWorkers) == 1) {
      WalkToDoor(w);
    } else if (House_Queue_Position* spots = _houseQueuePosition.Get()) {
      w->ObjectCommand()->Move(
          spots,
          [self](Worker* who) {
            if (House_Queue* q = self.Get()) q->OnMoved(who);
          },
          STOP_DISTANCE, nullptr, Object_Movement::BypassNavMesh::No, Object_Movement::AgentWarp::Yes);
    } else {
      // Without waiting spots the worker waits where the first stands.
      const glm::vec3 at = _infrontOfBuilding ? _infrontOfBuilding->transform().Position() : HousePosition();
      w->ObjectCommand()->Move(
          at,
          [self](Worker* who) {
            if (House_Queue* q = self.Get()) q->OnMoved(who);
          },
          STOP_DISTANCE, nullptr, Object_Movement::BypassNavMesh::No, Object_Movement::AgentWarp::Yes);
    }
  }
  if (self) RefreshHouseHealingUpgradeBubble();
}

void House_Queue::WalkToDoor(Worker* worker) {
  const engine::Handle<House_Queue> self(this);
  const glm::vec3 door = _infrontOfBuilding ? _infrontOfBuilding->transform().Position() : HousePosition();
  worker->ObjectCommand()->Move(
      door,
      [self](Worker* who) {
        if (House_Queue* q = self.Get()) q->OnReachInfrontOfBuilding(who);
      },
      STOP_DISTANCE, nullptr, Object_Movement::BypassNavMesh::No, Object_Movement::AgentWarp::Yes);
}

void House_Queue::OnMoved(Worker* worker) {
  if (worker)
    if (Object_Animation* anim = worker->ObjectAnimation()) anim->PlayIdle(false);
  if (!IsBedFull()) BringMoreQueue();
}

// Sends the first waiting user who still needs rest to the door, one per call, and releases healed
// ones met on the way. Only when no such user is left does the line of workers without a house get
// to fill the places.
void House_Queue::BringMoreQueue() {
  const engine::Handle<House_Queue> self(this);
  std::erase_if(usingWorkers, [](const engine::Handle<Worker>& h) { return !h; });
  // Letting a healed worker go runs its group's job handling, which may queue more here: the
  // scan restarts from the first user after each, over the list as it then is.
  for (bool rescan = true; rescan && self;) {
    rescan = false;
    const WorkerList users = usingWorkers;
    for (const auto& h : users) {
      Worker* w = h.Get();
      if (!w || IsInside(w) || !IsUser(w)) continue;
      if (StillNeedsRest(w)) {
        WalkToDoor(w);
        // The next one follows once this worker is inside, as OnReachHouse calls back here while
        // beds are free.
        return;
      }
      Remove(usingWorkers, w);
      std::vector<engine::Handle<Worker_Group>> groups;
      Collect(groups, HandBack(w));
      RunJobDone(groups);
      rescan = !usingWorkers.empty();
      break;
    }
  }
  if (!self) return;
  if (Healing_No_House_Queue* line = Healing_No_House_Queue::Instance.Get()) line->FillNow();
}

// Hands out a bed at the door. The checks are repeated because the beds may have filled or the
// worker been released during the walk; one who finds no bed stays in usingWorkers and keeps
// waiting.
void House_Queue::OnReachInfrontOfBuilding(Worker* worker) {
  if (!worker || IsBedFull() || IsInside(worker) || !IsUser(worker)) return;
  // The bed is taken before the walk inside, so the next worker at the door cannot be given the
  // same one.
  workersInHouse.emplace_back(worker);
  if (Worker_Hurt* hurt = worker->WorkerHurt()) hurt->HideHPBar();
  if (Fade_Animation* fade = worker->gameObject().GetComponent<Fade_Animation>()) fade->PlayFadeOut(0.0f, false);
  const engine::Handle<House_Queue> self(this);
  worker->ObjectCommand()->Move(
      HousePosition(),
      [self](Worker* who) {
        House_Queue* q = self.Get();
        if (!q) return;
        // Tested on arrival rather than at the door, since a batch may have started during the
        // last steps.
        if (q->_isUsing)
          q->OnReachHouseFillIn(who);
        else
          q->OnReachHouse(who);
      },
      STOP_DISTANCE, nullptr, Object_Movement::BypassNavMesh::Yes, Object_Movement::AgentWarp::No);
}

// Either calls for another worker or starts the batch. With 3 beds and 3 users coming in one after
// another, the first two arrivals each call the next and the third starts the timer.
void House_Queue::OnReachHouse(Worker* worker) {
  HotspringVisualize(worker);
  DropDestroyed();
  if (!IsBedFull() && Present(usingWorkers) - Present(workersInHouse) > 0) {
    BringMoreQueue();
    return;
  }
  _isUsing = true;
  PlayHealingAnimation();
  // One injured worker puts the whole batch on the injured rest time, before GetLowestHealTimer
  // may shorten it.
  bool isInjured = false;
  const WorkerList inside = workersInHouse;
  for (const auto& h : inside)
    if (Worker* w = h.Get()) {
      if (Worker_Hurt* hurt = w->WorkerHurt()) hurt->StartHealing();
      if (const Save_Workers::Data* record = w->SaveData(); record && record->isHurt) isInjured = true;
    }
  _healTimer = GetLowestHealTimer(isInjured);
  UpdateZzBar();
  if (Action_Timer* bubble = _actionTimer.Get()) bubble->gameObject().SetActive(true);
  UpdateBar();
  SetEnabled(true);
  if (Healing_No_House_Queue* line = Healing_No_House_Queue::Instance.Get()) line->FillNow();
}

// A late arrival joins the running batch without restarting the timer: coming in with 10 s left
// means leaving with the others after 10 s.
void House_Queue::OnReachHouseFillIn(Worker* worker) {
  HotspringVisualize(worker);
  PlayHealingAnimation();
  if (worker)
    if (Worker_Hurt* hurt = worker->WorkerHurt()) hurt->StartHealing();
  UpdateZzBar();
  if (Healing_No_House_Queue* line = Healing_No_House_Queue::Instance.Get()) line->FillNow();
}

void House_Queue::Update() {
  if (!_isUsing || _healTimer <= 0.0f) return;
  const auto& speed = restSpeedMultiplier.Get();
  _healTimer = TimerUpdate::Update(_healTimer, speed ? speed() : 1.0f);
  // The shared time overwrites each sleeper's own, so the saved records carry what is left of the
  // batch.
  for (const auto& h : workersInHouse)
    if (Worker* w = h.Get())
      if (Save_Workers::Data* record = w->SaveData()) record->healTimer = _healTimer;
  UpdateBar();
  if (_healTimer > 0.0f) return;
  const engine::Handle<House_Queue> self(this);
  // The batch state is reset and both lists are cleared of the sleepers before any handler below
  // runs, so a handler that calls Add finds free beds.
  HideHealingBubble();
  const WorkerList inside = workersInHouse;
  for (const auto& h : inside) Remove(usingWorkers, h.Raw());
  workersInHouse.clear();
  // The beds show empty again once the batch is out.
  UpdateZzBar();
  ++batchesEnded;
  std::vector<engine::Handle<Worker_Group>> groups;
  for (const auto& h : inside) {
    Worker* w = h.Get();
    if (!w) continue;
    if (Worker_Hurt* hurt = w->WorkerHurt()) hurt->FinishHealing(false);
    // FinishHealing may have destroyed the worker, so w is used further only while its handle is
    // alive.
    if (!h) continue;
    ++workersHealed;
    w->transform().SetPosition(HousePosition());
    Collect(groups, HandBack(w));
  }
  if (!self) return;
  RefreshHouseHealingUpgradeBubble();
  // Job handlers wait until the whole batch is out, so a group does not move on while some of its
  // members are still to be released.
  RunJobDone(groups);
  if (self) BringMoreQueue();
}

void House_Queue::UpdateBar() {
  if (Action_Timer* bubble = _actionTimer.Get())
    bubble->SetText(Get_Timer_By_Second::GetTimerText(_healTimer, true), false);
}

void House_Queue::HideHealingBubble() {
  Object_Resources* node = ObjectResources();
  if (node) {
    node->SetActiveAnimation(false);
    node->IsMarked(false);
  }
  _isUsing = false;
  _healTimer = 0.0f;
  if (Action_Timer* bubble = _actionTimer.Get()) bubble->gameObject().SetActive(false);
  if (HotspringRestingVisual* visual = _hotspringRestingVisual.Get()) visual->ResetAll();
}

void House_Queue::RefreshHouseHealingUpgradeBubble() {
  if (const Object_Resources* node = ObjectResources())
    if (House_Healing_Upgrade* beds = node->house_Healing_Upgrade.Get()) beds->RefreshBubbleAndListener();
  if (BuildOrderController* order = BuildOrderController::Instance.Get()) order->RefreshUpgradeBubble();
}

void House_Queue::PlayHealingAnimation() {
  HotspringRestingVisual* visual = _hotspringRestingVisual.Get();
  if (visual && visual->_objParticle) {
    visual->_objParticle->SetActive(true);
    return;
  }
  if (Object_Resources* node = ObjectResources()) node->SetActiveAnimation(true);
}

void House_Queue::HotspringVisualize(Worker* worker) {
  HotspringRestingVisual* visual = _hotspringRestingVisual.Get();
  if (!worker || workersInHouse.empty() || !visual) return;
  visual->Enter(worker->Classes(), worker->SubClasses());
}

// Shows a box for each bed and marks as many as are taken: 2 beds with 1 worker inside show boxes
// 0 and 1 and the using marker 0.
void House_Queue::UpdateZzBar() {
  const int beds = GetMaxBedAmount();
  const int inside = Present(workersInHouse);
  for (std::size_t i = 0; i < _objZzBox.size(); ++i)
    if (engine::GameObject* marker = _objZzBox[i].Get()) marker->SetActive(static_cast<int>(i) < beds);
  for (std::size_t i = 0; i < _objZzBoxUsing.size(); ++i)
    if (engine::GameObject* marker = _objZzBoxUsing[i].Get()) marker->SetActive(static_cast<int>(i) < inside);
}

// Returns the group whose job handling the caller must run. A worker in a temporary group is first
// transferred back to the main one, and the result is null if the transfer destroys the worker.
Worker_Group* House_Queue::HandBack(Worker* worker) {
  if (!worker) return nullptr;
  Worker_Group* group = worker->DynamicWorkerGroup();
  const Worker_Temporary_Group* split = worker->worker_Temporary_Group.Get();
  if (group && group->IsTemporaryGroup() && split && split->IsUsing()) {
    const engine::Handle<Worker> self(worker);
    Worker_Group* main = split->MainWorkerGroup();
    // Held by shared_ptr, so the temporary group stays alive throughout its own transfer.
    const std::shared_ptr<Temporary_Group> tg = split->TemporaryGroup();
    if (main && tg) {
      main->TransferTemporaryGroupBack(tg, worker);
      return self ? main : nullptr;
    }
  }
  return group;
}

// Keeps each group once: three healed workers of one group lead to one job-done call, not three.
void House_Queue::Collect(std::vector<engine::Handle<Worker_Group>>& groups, Worker_Group* group) {
  if (!group) return;
  const engine::Handle<Worker_Group> h(group);
  if (std::find(groups.begin(), groups.end(), h) == groups.end()) groups.push_back(h);
}

void House_Queue::RunJobDone(const std::vector<engine::Handle<Worker_Group>>& groups) {
  for (const auto& g : groups)
    if (Worker_Group* group = g.Get()) group->ForceRunOnWorkersJobDone();
}

// Ends a rest early. For an upgrade every user is released; for a healer the sleepers go first and
// then waiting workers in queue order, up to the cap. If the sleepers alone reach the cap, a
// running timer is cut to the minimum instead, and Update ends the batch by its usual path with
// the queue left in place.
void House_Queue::ForceHeal(bool isHealQueueToo, bool isFromUpgrade, bool isFromWiseman) {
  DropDestroyed();
  const int inside = Present(workersInHouse);
  const Stamina_List* table = Table();
  // Without the tuning loaded there is no cap to keep to.
  const int cap = table ? table->wisemanHealerMaxHealCount : std::numeric_limits<int>::max();
  if (!isFromUpgrade) {
    if (const auto& add = registry.Get().addHealCount) add(inside);
    if (!isHealQueueToo) return;
  }
  if (inside >= cap) {
    // The minimum has to stay above 0: Update ignores a timer at 0, and the batch would never end.
    if (_healTimer > 0.0f) _healTimer = MINIMUM_TIME_PASSED_HEAL_TIMER;
    return;
  }
  const engine::Handle<House_Queue> self(this);
  HideHealingBubble();
  WorkerList healed;
  if (isFromUpgrade) {
    healed = usingWorkers;
    usingWorkers.clear();
  } else {
    for (const auto& h : usingWorkers)
      if (IsInside(h.Raw())) healed.push_back(h);
    // With a cap of 5 and 2 inside, up to 3 waiting workers are healed too.
    int budget = cap - inside;
    for (const auto& h : usingWorkers) {
      if (budget <= 0) break;
      if (IsInside(h.Raw())) continue;
      healed.push_back(h);
      --budget;
      if (const auto& add = registry.Get().addHealCount) add(1);
    }
    // Done after the loops, since they iterate over usingWorkers itself.
    for (const auto& h : healed) Remove(usingWorkers, h.Raw());
  }
  workersInHouse.clear();
  UpdateZzBar();
  ++batchesEnded;
  if (isFromWiseman && !healed.empty()) ++healerBatches;
  std::vector<engine::Handle<Worker_Group>> groups;
  for (const auto& h : healed) {
    Worker* w = h.Get();
    if (!w) continue;
    if (Worker_Hurt* hurt = w->WorkerHurt()) hurt->FinishHealing(isFromWiseman);
    if (!h) continue;
    ++workersHealed;
    if (Worker_Tick* tick = w->worker_Tick.Get()) tick->Show(0.0f);
    w->transform().SetPosition(HousePosition());
    Collect(groups, HandBack(w));
  }
  if (!self) return;
  RunJobDone(groups);
  if (!self) return;
  BringMoreQueue();
  if (self) RefreshHouseHealingUpgradeBubble();
}

// Moves at most one worker per call, the first waiting user who stands idle. Those walking are
// passed over, as their arrival callbacks belong to this house.
void House_Queue::SplitWorkers(Object_Resources* emptyHouse) {
  House_Queue* other = emptyHouse ? emptyHouse->gameObject().GetComponent<House_Queue>() : nullptr;
  if (!other || other == this) return;
  const WorkerList users = usingWorkers;
  for (const auto& h : users) {
    Worker* w = h.Get();
    if (!w || IsInside(w)) continue;
    const Object_State* state = w->ObjectState();
    const Object_Movement* movement = w->ObjectMovement();
    if ((state && state->CurrentState() != Object_State::State::Idle) || (movement && movement->IsMoving())) continue;
    if (other->IsQueuingFull()) return;
    const engine::Handle<Worker> moving(w);
    // Taken off this list before Add, so the worker is not a user of two houses at once.
    Remove(usingWorkers, w);
    other->Add({w});
    // A worker the other house did not take keeps its place here rather than being lost.
    if (moving && !other->IsUser(moving.Raw()) && !IsUser(moving.Raw())) usingWorkers.push_back(moving);
    return;
  }
}

// The house gains its bed level even when no worker is given; the worker is needed just to mark
// its group's job done and show the tick.
void House_Queue::OnBuildingFinishUpgrade(Worker* worker) {
  Object_Resources* node = ObjectResources();
  House_Healing_Upgrade* beds =
      node ? node->house_Healing_Upgrade.Get() : gameObject().GetComponent<House_Healing_Upgrade>();
  if (node) node->IsMarked(false);
  if (beds) beds->FinishUpgradeProcess();
  if (!worker) return;
  if (Worker_Group* group = worker->DynamicWorkerGroup()) group->MarkJobDone();
  if (Worker_Tick* tick = worker->worker_Tick.Get()) tick->Show(0.0f);
}

// Takes the time spent away off a running batch. With 40 s left and 100 s away the timer becomes
// the minimum, not -60, so Update can still finish the batch and release the workers.
void House_Queue::OnGameFocused(int secondPassed, bool isFromFocus) {
  if (!isFromFocus || _healTimer <= 0.0f) return;
  _healTimer = std::max(MINIMUM_TIME_PASSED_HEAL_TIMER, _healTimer - static_cast<float>(secondPassed));
}

void House_Queue::RegisterUpgradeHook() {
  // Answers false when nobody waits, even if workers are asleep inside, and leaves the house as it
  // is.
  King::upgradeHooks.healHouseQueue = [](Object_Resources& house) {
    House_Queue* queue = house.gameObject().GetComponent<House_Queue>();
    if (!queue || queue->GetCurrentQueuingAmount() <= 0) return false;
    queue->ForceHeal(true, true, false);
    return true;
  };
}

void House_Queue::RegisterSummary(engine::Engine& engine) {
  // The callback keeps a reference to the engine, so the engine must outlive the summary.
  engine::RunSummary::Contribute("healing", [&engine] { return SummaryJson(engine); });
}

// Houses and resting workers are sorted by name, so the output does not depend on the order
// objects are found in.
std::string House_Queue::SummaryJson(engine::Engine& engine) {
  std::vector<House_Queue*> all = engine.FindObjectsOfType<House_Queue>(true);
  std::sort(all.begin(), all.end(),
            [](const House_Queue* a, const House_Queue* b) { return a->gameObject().Name() < b->gameObject().Name(); });
  std::string out = "{\"houses\":[";
  bool first = true;
  for (const House_Queue* q : all) {
    if (!q->isInitialized && q->UsingWorkers().empty()) continue;
    char timer[32];
    std::snprintf(timer, sizeof timer, "%.1f", static_cast<double>(q->HealTimer()));
    if (!first) out += ",";
    first = false;
    out += "{\"name\":\"" + const_cast<House_Queue*>(q)->gameObject().Name() +
           "\",\"users\":" + std::to_string(Present(q->UsingWorkers())) +
           ",\"inside\":" + std::to_string(Present(q->WorkersInHouse())) + ",\"timer\":" + timer +
           (q->_hotspring ? ",\"hotspring\":true}" : "}");
  }
  const Healing_No_House_Queue* line = Healing_No_House_Queue::Instance.Get();
  // Who rests at the end, by name: every house's users and the no-house list, so a run can tell
  // that no worker sent to rest was lost between a group and a queue.
  std::vector<std::string> resting;
  auto names = [&resting](const WorkerList& list) {
    for (const auto& h : list)
      if (const Worker* w = h.Get()) resting.push_back(const_cast<Worker*>(w)->gameObject().Name());
  };
  // Users include those in bed, so adding workersInHouse as well would name the sleepers twice.
  for (const House_Queue* q : all) names(q->UsingWorkers());
  if (line) names(line->WaitForHouseWorkers());
  std::sort(resting.begin(), resting.end());
  out += "],\"resting\":[";
  for (std::size_t i = 0; i < resting.size(); ++i) out += std::string(i ? "," : "") + "\"" + resting[i] + "\"";
  out += "],\"noHouse\":" + std::to_string(line ? Present(line->WaitForHouseWorkers()) : 0) +
         ",\"noHouseJoined\":" + std::to_string(line ? line->joinedCount : 0) +
         ",\"noHouseHoused\":" + std::to_string(line ? line->housedCount : 0) +
         ",\"batchesEnded\":" + std::to_string(batchesEnded.Get()) +
         ",\"workersHealed\":" + std::to_string(workersHealed.Get()) +
         ",\"healerBatches\":" + std::to_string(healerBatches.Get()) + "}";
  return out;
}

}  // namespace thornveil
