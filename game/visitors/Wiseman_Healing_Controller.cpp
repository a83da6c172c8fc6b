/*
 * Keeps the list of healing houses and answers from it who is resting, who is assigned and which
 * house can take another worker. Awake installs these answers as static hooks in the worker
 * groups, the request panel and the house queues, and houses join and leave the list through the
 * same hooks. Hooks that need the list look up the current controller on each call and give a
 * neutral answer when there is none. House searches take the first match, so the list's order by
 * heal rarity sets the preference. A saved timer runs beside this and raises a healer's visit when
 * somebody is healing.
 */
#include "game/visitors/Wiseman_Healing_Controller.hpp"

#include <algorithm>

#include "game/buildings/Building_Upgrade.hpp"
#include "game/buildings/Hotspring.hpp"
#include "game/buildings/House_Queue.hpp"
#include "game/data/Game_Database.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/foundation/Wiseman_Inventory.hpp"
#include "game/king/Dailyman_Controller.hpp"
#include "game/king/King.hpp"
#include "game/king/King_Spawn_From_Save.hpp"
#include "game/king/King_Wiseman_Worker_Holder.hpp"
#include "game/king/Request_Panel.hpp"
#include "game/units/Wandering_Worker.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerSense.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_Hurt.hpp"
#include "game/world/Object_Resources.hpp"

namespace thornveil {

engine::RunValue<std::vector<std::string>> Wiseman_Healing_Controller::restedWorkerGroup;

void Wiseman_Healing_Controller::Awake() {
  Instance.Claim(this);
  // The groups ask through hooks: the wiseman stands later than the units.
  Worker_Group::isWorkerAssignedToHouse = [](const Worker* w) {
    const Wiseman_Healing_Controller* c = Instance.Get();
    return c && c->IsWorkerAssignedToHouse(w);
  };
  // Groups search with isFullReturnable off, so a house queue that is already full is not offered
  // to them.
  Worker_Group::getNearestHouse = [](const Worker*,
                                     const std::vector<Object_Resources*>& holding) -> Object_Resources* {
    const Wiseman_Healing_Controller* c = Instance.Get();
    return c ? c->GetNearestHouse(holding, false) : nullptr;
  };
  // This one is a static function over run-wide data, so it needs no controller lookup.
  Worker_Group::isRestedWhileAway = &Wiseman_Healing_Controller::IsRestedWhileAway;
  WorkerSense::isWorkerSleepInHouse = [](const Worker* w) {
    const Wiseman_Healing_Controller* c = Instance.Get();
    return c && c->IsWorkerSleepInHouse(w);
  };
  // The request panel looks for houses for a healing request the same way.
  Request_Panel::getNearestHouse = std::function<Object_Resources*(const std::vector<Object_Resources*>&, bool)>(
      [](const std::vector<Object_Resources*>& holding, bool isFullReturnable) -> Object_Resources* {
        const Wiseman_Healing_Controller* c = Instance.Get();
        return c ? c->GetNearestHouse(holding, isFullReturnable) : nullptr;
      });
  Request_Panel::getAvailableBed = std::function<int(const Object_Resources*)>([](const Object_Resources* house) {
    // The cast is there only to reach gameObject(), and nothing is changed through it. A null
    // house or one without a queue reports 0 beds.
    const House_Queue* queue =
        house ? const_cast<Object_Resources*>(house)->gameObject().GetComponent<House_Queue>() : nullptr;
    return queue ? queue->GetAvailableBed() : 0;
  });
  // The functions are matched to the registry's members by position, so their order has to follow
  // its declaration.
  House_Queue::registry = House_Queue::Registry{
      [](House_Queue* q) {
        if (Wiseman_Healing_Controller* c = Instance.Get()) c->AddHouseToList(q);
      },
      [](const House_Queue* q) {
        if (Wiseman_Healing_Controller* c = Instance.Get()) c->RemoveHouseFromList(q);
      },
      [](const Worker* w) {
        const Wiseman_Healing_Controller* c = Instance.Get();
        return c && c->IsWorkerAssignedToHouse(w);
      },
      [](const std::vector<Object_Resources*>& holding, bool isFullReturnable) -> Object_Resources* {
        const Wiseman_Healing_Controller* c = Instance.Get();
        return c ? c->GetNearestHouse(holding, isFullReturnable) : nullptr;
      },
      [](int n) { healCount += n; },
      [] {
        if (Wiseman_Healing_Controller* c = Instance.Get()) c->FillEmptyHouse();
      }};
  // The restore of the saved workers waits for this registry.
  King_Spawn_From_Save::healingRegistry.Claim(this);
  subscriptions_ +=
      Wiseman_Inventory::onTimeOut.Subscribe([this](Base_Timer_Inventory::Data data) { OnHealerTimerTimeOut(data); });
  subscriptions_ += Dailyman_Controller::onUnlockStamina().Subscribe([this] { OnStaminaUnlocked(); });
  // A newly built hotspring comes first of the healing places.
  subscriptions_ += Hotspring::onHotspringOpened.Subscribe([this] { ForceSortHouse(); });
  // Stamina unlocks once for the whole game, in whichever world was current then: every other
  // world, and saves from before the healer, get their timer when they start.
  OnStaminaUnlocked();
}

Deck_Data::Step Wiseman_Healing_Controller::HealerStep() {
  Deck_Data::Step step;
  step.action = Deck_Data::Action::Wiseman;
  step.classes = worker_group::Classes::Wiseman;
  // Wiseman_Controller::OnWisemanSpawned compares this code to give the worker the healing part.
  // With another code he would not become a healer.
  step.actionCode = "heal";
  return step;
}

const Stamina_List* Wiseman_Healing_Controller::Tuning() {
  const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  // Points into the loaded database and is null until there is one, so callers test it before use.
  return holder && holder->GameDatabase ? &holder->GameDatabase->StaminaList() : nullptr;
}

void Wiseman_Healing_Controller::OnStaminaUnlocked() {
  Save* save = SaveStatic::Save();
  Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
  const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  const Stamina_List* tuning = Tuning();
  if (!world || !holder || !tuning || !holder->IsFeatureUnlock(Unlock_List::UnlockType::Stamina)) return;
  // An existing record is left alone, whatever its state. This makes the method harmless to
  // repeat: calling it at every start does not restart a running timer.
  if (world->wiseman_Inventory.GetData(WISEMAN_HEALER_UID)) return;
  world->wiseman_Inventory.AddTimeOut(WISEMAN_HEALER_UID, tuning->wisemanHealerTimerToSpawn1stTime, true, false, false);
}

bool Wiseman_Healing_Controller::IsHealerPresent() {
  King* king = King::Instance.Get();
  King_Wiseman_Worker_Holder* holder = king ? king->king_Wiseman_Worker_Holder.Get() : nullptr;
  if (!holder) return false;
  // Healers have a list of their own, so a resource or speed wiseman on the map does not hold a
  // healer back.
  for (const auto& w : holder->_wisemanHealers)
    if (w) return true;
  return false;
}

void Wiseman_Healing_Controller::OnHealerTimerTimeOut(const Base_Timer_Inventory::Data& data) {
  if (data.uid != WISEMAN_HEALER_UID) return;
  // A visit needs at least one worker using a house and no healer on the map. The timer below is
  // armed again either way, so a skipped visit just waits for the next round, unlike the resource
  // wiseman's record, which waits for the stay to end.
  if (HealingWorkerAmount() > 0 && !IsHealerPresent()) SpawnWisemanHealer();
  Save* save = SaveStatic::Save();
  Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
  if (const Stamina_List* tuning = Tuning(); world && tuning)
    world->wiseman_Inventory.AddTimeOut(WISEMAN_HEALER_UID, tuning->wisemanHealerTimerToSpawn, true, false, false);
}

void Wiseman_Healing_Controller::SpawnWisemanHealer() {
  // Tested here as well as in the timer handler, so a direct call cannot bring a healer when
  // nobody is healing.
  if (!King::Instance.Get() || HealingWorkerAmount() <= 0) return;
  // The visitors' spawner walks him in and puts his bubble over him when he reaches the throne.
  Wandering_Worker::onWisemanReady.Raise(HealerStep(), false, worker_group::Classes::Hunter);
}

void Wiseman_Healing_Controller::OnDestroy() {
  subscriptions_.Clear();
  King_Spawn_From_Save::healingRegistry.Release(this);
  // Only the controller that holds the slot clears the hooks. If another has claimed it by now,
  // the hooks serve that one, and clearing them would cut it off.
  if (Instance.Get() != this) return;
  Instance.Release(this);
  Worker_Group::isWorkerAssignedToHouse = nullptr;
  Worker_Group::getNearestHouse = nullptr;
  Worker_Group::isRestedWhileAway = nullptr;
  WorkerSense::isWorkerSleepInHouse = nullptr;
  Request_Panel::getNearestHouse = std::function<Object_Resources*(const std::vector<Object_Resources*>&, bool)>();
  House_Queue::registry = House_Queue::Registry{};
  Request_Panel::getAvailableBed = std::function<int(const Object_Resources*)>();
}

void Wiseman_Healing_Controller::AddHouseToList(House_Queue* houseQueue) {
  if (!houseQueue) return;
  const engine::Handle<House_Queue> h(houseQueue);
  // A house that registers twice is kept once. A duplicate would have its workers counted twice.
  if (std::find(_houseQueues.begin(), _houseQueues.end(), h) == _houseQueues.end()) _houseQueues.push_back(h);
}

void Wiseman_Healing_Controller::RemoveHouseFromList(const House_Queue* houseQueue) {
  // Compares addresses only, so the house passed in is not dereferenced and may already be on its
  // way out.
  std::erase_if(_houseQueues, [&](const engine::Handle<House_Queue>& h) { return h.Raw() == houseQueue; });
}

// Returns a snapshot of the live houses in list order, so houses may join or leave while a caller
// walks it. The pointers keep nothing alive: a caller whose work may destroy houses should wrap
// them in handles, as the healer panel does.
std::vector<House_Queue*> Wiseman_Healing_Controller::HouseQueues() const {
  std::vector<House_Queue*> out;
  for (const auto& h : _houseQueues)
    if (House_Queue* q = h.Get()) out.push_back(q);
  return out;
}

bool Wiseman_Healing_Controller::IsHadHouse() const { return !HouseQueues().empty(); }

// Counts every live user of a house, whether inside or still waiting, and this is the number that
// the offer and the visit depend on. With three workers inside and two waiting it gives 5, while
// HealingInHouseWorkerAmount gives 3.
int Wiseman_Healing_Controller::HealingWorkerAmount() const {
  int n = 0;
  for (const House_Queue* q : HouseQueues())
    for (const auto& w : q->UsingWorkers()) n += w ? 1 : 0;
  return n;
}

int Wiseman_Healing_Controller::HealingInHouseWorkerAmount() const {
  int n = 0;
  for (const House_Queue* q : HouseQueues())
    for (const auto& w : q->WorkersInHouse()) n += w ? 1 : 0;
  return n;
}

bool Wiseman_Healing_Controller::IsWorkerAssignedToHouse(const Worker* worker) const {
  if (!worker) return false;
  for (const House_Queue* q : HouseQueues())
    if (q->IsUser(worker)) return true;
  // Workers can also be assigned through this separate list before any house counts them as users.
  // The handle is tested for life first, because a new worker could have the address of one that
  // is gone.
  return std::any_of(workersAssignedToHouse.begin(), workersAssignedToHouse.end(),
                     [&](const engine::Handle<Worker>& h) { return h && h.Raw() == worker; });
}

bool Wiseman_Healing_Controller::IsWorkerSleepInHouse(const Worker* worker) const {
  if (!worker) return false;
  for (const House_Queue* q : HouseQueues())
    if (q->IsInside(worker)) return true;
  // A worker who is not inside still counts as asleep when he is assigned and his temporary heal
  // timer is running.
  if (!IsWorkerAssignedToHouse(worker)) return false;
  const Worker_Hurt* hurt = const_cast<Worker*>(worker)->WorkerHurt();
  return hurt && hurt->TemporaryHealTimer() > 0.0f;
}

void Wiseman_Healing_Controller::SortWhenCountChanged() const {
  // Dead handles go first so that the size compared below counts living houses only. The method is
  // const because the const searches call it; it changes only the order and upkeep of the list,
  // not what the list means to them.
  std::erase_if(_houseQueues, [](const engine::Handle<House_Queue>& h) { return !h; });
  // Upgrades alone do not move a house: only a change in the number of houses re-sorts.
  if (_houseQueues.empty() || _houseQueues.size() == _lastHouseAmount) return;
  _lastHouseAmount = _houseQueues.size();
  ForceSortHouse();
}

void Wiseman_Healing_Controller::ForceSortHouse() const {
  // The sort is stable, so houses of equal rarity keep their earlier order: rarities 2, 1, 2
  // become 1, 2, 2 with the two 2s as they were.
  std::stable_sort(_houseQueues.begin(), _houseQueues.end(),
                   [](const engine::Handle<House_Queue>& a, const engine::Handle<House_Queue>& b) {
                     // A house gone meanwhile sorts last.
                     if (!a || !b) return static_cast<bool>(a);
                     // Lower values come first and are therefore offered first by the searches.
                     return a->GetHouseHealRarity() < b->GetHouseHealRarity();
                   });
}

bool Wiseman_Healing_Controller::IsHouseConditionPass(const House_Queue& house,
                                                      const std::vector<Object_Resources*>& holdingHouses) const {
  const Object_Resources* node = house.ObjectResources();
  // Houses the caller passes in are excluded, which lets it ask again for a different one.
  if (std::find(holdingHouses.begin(), holdingHouses.end(), node) != holdingHouses.end()) return false;
  if (!house.IsHotspringUnlocked()) return false;
  const Building_Upgrade* upgrade = node ? node->building_Upgrade.Get() : nullptr;
  // A node without an upgrade component passes. Only an upgrade in progress closes the house.
  return !(upgrade && upgrade->IsUpgradeInProcess());
}

House_Queue* Wiseman_Healing_Controller::GetAvailableHouse(const std::vector<Object_Resources*>& holdingHouses,
                                                           bool isFullReturnable) const {
  // Has to run before the snapshot is taken, since the snapshot copies the list's current order.
  SortWhenCountChanged();
  const std::vector<House_Queue*> houses = HouseQueues();
  // The first pass looks for a house that still has room by its bed and queue count. If house A
  // comes first but is full in that sense and B is not, B is chosen.
  for (House_Queue* q : houses)
    if (!q->IsBedUpgradeInProcess() && IsHouseConditionPass(*q, holdingHouses) && !q->IsBedFullPlusQueueAmount())
      return q;
  // The second pass settles for a house whose queue still has a place. With isFullReturnable even
  // a full queue will do, so the caller gets the first house that passes the other conditions.
  // Without it, null means that everything is full or closed.
  for (House_Queue* q : houses)
    if (!q->IsBedUpgradeInProcess() && IsHouseConditionPass(*q, holdingHouses) &&
        (isFullReturnable || !q->IsQueuingFull()))
      return q;
  return nullptr;
}

Object_Resources* Wiseman_Healing_Controller::GetNearestHouse(const std::vector<Object_Resources*>& holdingResources,
                                                              bool isFullReturnable) const {
  if (House_Queue* q = GetAvailableHouse(holdingResources, isFullReturnable)) return q->ObjectResources();
  // Nodes listed without a queue of their own stand in after the queues.
  for (const auto& h : availableHouses) {
    // Only the exclusion list applies to these nodes. The upgrade and queue checks of the first
    // search are not made for them.
    Object_Resources* house = h.Get();
    if (house && std::find(holdingResources.begin(), holdingResources.end(), house) == holdingResources.end())
      return house;
  }
  return nullptr;
}

// Moves waiting workers into one empty house per call: it finds the first house with no users,
// then a house with workers waiting, and lets that one split its queue. Nothing happens when
// either is missing.
void Wiseman_Healing_Controller::FillEmptyHouse() {
  const std::vector<House_Queue*> houses = HouseQueues();
  House_Queue* empty = nullptr;
  for (House_Queue* q : houses) {
    const Object_Resources* node = q->ObjectResources();
    const Building_Upgrade* upgrade = node ? node->building_Upgrade.Get() : nullptr;
    if (!q->IsQueuingFull() && !(upgrade && upgrade->IsUpgradeInProcess()) && q->UsingWorkers().empty()) {
      empty = q;
      break;
    }
  }
  if (!empty || !empty->ObjectResources()) return;
  House_Queue* source = nullptr;
  for (House_Queue* q : houses) {
    if (q == empty) continue;
    const int waiting = q->GetCurrentQueuingAmount();
    // Picks the longest queue, and on a tie the earlier house stays. Queues of 0, 2 and 3 select
    // the 3, unless the 2 already reaches QUEUE_PER_BED, which ends the search early.
    if ((!source && waiting > 0) || (source && waiting > source->GetCurrentQueuingAmount())) source = q;
    if (source && source->GetCurrentQueuingAmount() >= House_Queue::QUEUE_PER_BED) break;
  }
  if (source) source->SplitWorkers(empty->ObjectResources());
}

// Matches by group name against a run-wide list, so it answers even while no controller exists.
bool Wiseman_Healing_Controller::IsRestedWhileAway(const std::string& workerGroupName) {
  const auto& rested = restedWorkerGroup.Get();
  return std::find(rested.begin(), rested.end(), workerGroupName) != rested.end();
}

}  // namespace thornveil
