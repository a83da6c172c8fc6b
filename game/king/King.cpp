/*
 * Keeps the scene's registry of worker groups, resource nodes, buildings, beasts and visitors, and
 * answers the target and group queries made on it. The constructor and Awake install static hooks
 * that find the king through Instance, then subscribe to orders and sync events; sync events fill
 * the lists, and orders become queue entries on a group. Once the world is up, saved workers
 * return first, then purchased ones. Hiring runs through AddWorker, which finds or makes a group,
 * builds the unit and ties it to its save record. Lists hold handles, so readers have to skip
 * entries whose object is gone.
 */
#include "game/king/King.hpp"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "engine/anim/Animator.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/core/Random.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/beasts/Beast_Data.hpp"
#include "game/data/Discovered_Share.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/SettingConst.hpp"
#include "game/data/Unlock_List.hpp"
#include "game/foundation/AutoBattler_Launch.hpp"
#include "game/foundation/Fight_Target.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/TimerUpdate.hpp"
#include "game/king/CalculateNewWorkerClass.hpp"
#include "game/king/Dailyman_Controller.hpp"
#include "game/king/King_Explorer_Worker_Holder.hpp"
#include "game/king/King_Spawn_From_Save.hpp"
#include "game/king/King_Wiseman_Worker_Holder.hpp"
#include "game/king/NewWorkerClasses.hpp"
#include "game/king/NewWorkerPanel.hpp"
#include "game/king/Request_Panel.hpp"
#include "game/king/Stamina.hpp"
#include "game/king/Worker_Group_Hover_Links.hpp"
#include "game/king/Worker_Group_Templates.hpp"
#include "game/presentation/camera/Camera_Follow_Target.hpp"
#include "game/presentation/cutscenes/Cutscene.hpp"
#include "game/presentation/effects/State_Change_Particle_Pooling.hpp"
#include "game/presentation/tutorial/Tutorial.hpp"
#include "game/presentation/hud/Worker_Count.hpp"
#include "game/units/Base_Object.hpp"
#include "game/units/ClassChecker.hpp"
#include "game/units/Idle_Position.hpp"
#include "game/units/Object_Animation.hpp"
#include "game/units/Object_Buff.hpp"
#include "game/units/Object_Facing.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/Unit_Templates.hpp"
#include "game/units/Wandering_Worker.hpp"
#include "game/units/Wandering_Worker_Bubble.hpp"
#include "game/units/Wandering_Worker_Bubble_Pooling.hpp"
#include "game/units/Work.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerBuffCasterBuff.hpp"
#include "game/units/WorkerCollider.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_Group_Hover.hpp"
#include "game/units/Worker_Group_Hover_Tap_From_Worker.hpp"
#include "game/units/Worker_Group_Stamina.hpp"
#include "game/units/Worker_Group_Work_Holder.hpp"
#include "game/units/Worker_Hurt.hpp"
#include "game/units/Worker_Tick.hpp"
#include "game/world/CalculateDistance.hpp"
#include "game/world/Fog_Of_War_Temporary_Revealer_Container.hpp"
#include "game/world/Fog_Of_War_Temporary_Revealer_Ultilities.hpp"
#include "game/world/King_Idle_Positions.hpp"
#include "game/world/King_Wandering_Worker_Positions.hpp"
#include "game/world/Object_Resources_Invisible_Built.hpp"

#include "game/data/Game_Database.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/units/OverlayClasses.hpp"
#include "game/world/Fog_Of_War_Revealer.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Clean_Detector.hpp"
#include "game/world/Object_Resources_Group.hpp"
#include "game/world/StumpController.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

engine::InstanceSlot<King> King::Instance;

// Two kinds of wiring are made here. The static hooks look the king up when called and give a
// neutral answer when there is none, so they outlast this object. The subscriptions capture this
// king and are kept in _orderSubscriptions.
King::King() {
  Instance.Claim(this);
  Discovered_Share::current = [] {
    // With no king or no discovery the share reads as 1, where the king's own scene would give the
    // measured value.
    return King::Instance && King::Instance->kingDiscovery ? King::Instance->kingDiscovery->GetDiscoveryPercentage()
                                                           : 1.0f;
  };
  Worker_Group_Templates::RegisterTemplates();
  workerGroupPrefab =
      std::make_shared<engine::Template>(engine::Template{Worker_Group_Templates::WORKER_GROUP_TEMPLATE, nullptr});
  // Groups split off from others are made here so that they land in _workerGroups like the rest;
  // the forget hook below takes them out again.
  Worker_Group::makeTemporaryGroup = [](const std::string& name) -> Worker_Group* {
    King* king = King::Instance.Get();
    return king ? king->NewTemporaryGroup(name) : nullptr;
  };
  Worker_Group::forgetWorkerGroup = [](Worker_Group* group) {
    if (King* king = King::Instance.Get()) king->RemoveWorkerGroup(group);
  };
  OverlayClasses::isStillHadFarm = [] {
    const King* king = King::Instance.Get();
    return king && king->IsStillHadFarm();
  };
  Worker_Group::getNearestResources = [](worker_group::Classes classes, bool isMarble, int count) {
    const King* king = King::Instance.Get();
    return king ? king->GetNearestResources(classes, isMarble, count) : NodeList{};
  };
  Worker_Group_Hover_Links::Install();
  _orderSubscriptions += Request_Panel::onOrderOnResources.Subscribe(
      [this](Worker_Group* group, const NodeList& resources, bool isUpgrading, bool isCleaning, int upgradeToTier,
             int farmTier, bool isHealing, bool isAutomaticAfterClean, const NodeList& after, float eta,
             bool isFromLogin) {
        OnOrderOnResource(group, resources, isUpgrading, isCleaning, upgradeToTier, farmTier, isHealing,
                          isAutomaticAfterClean, after, eta, isFromLogin);
      });
  _orderSubscriptions += Request_Panel::onHealing.Subscribe(
      [this](Worker_Group* group, const NodeList& houses, bool isUpgrading, bool isCleaning, int upgradeToTier,
             int farmTier, bool isHealing, bool isAutomaticAfterClean, const NodeList& after, float eta,
             bool isFromLogin) {
        OnOrderToHeal(group, houses, isUpgrading, isCleaning, upgradeToTier, farmTier, isHealing, isAutomaticAfterClean,
                      after, eta, isFromLogin);
      });
  _orderSubscriptions += Request_Panel::onOrderOnBeasts.Subscribe(
      [this](Worker_Group* group, const BeastList& beasts, float eta) { OnOrderOnBeast(group, beasts, eta); });
  _orderSubscriptions += Cutscene::onEndCutscene().Subscribe([this] { OnCutsceneEnd(); });
  // The end of the cut-scene and the end of the tutorial both lead to the same handler, which
  // therefore has to cope with being called twice in a game.
  _orderSubscriptions += Tutorial::onTutorialDone().Subscribe([this] { OnCutsceneEnd(); });
  _orderSubscriptions += Dailyman_Controller::onUnlockMiner().Subscribe([this] { OnMinerUnlocked(); });
}

namespace {
using Handles = std::vector<engine::Handle<Object_Resources>>;

// Keeps length and order: a null node becomes an empty handle, so readers of the result have to
// test each entry.
Handles ToHandles(const King::NodeList& nodes) {
  Handles out;
  out.reserve(nodes.size());
  for (Object_Resources* n : nodes) out.emplace_back(n);
  return out;
}

bool IsHolding(const King::NodeList& holding, const Object_Resources* node) {
  return std::find(holding.begin(), holding.end(), node) != holding.end();
}

template <class T>
glm::vec3 PositionOf(const T& item) {
  return item.transform().Position();
}
// A fight target is not placed by itself; its position is that of the unit it stands for.
glm::vec3 PositionOf(const Fight_Target& target) { return target.FightUnit().transform().Position(); }

// Strictly nearer replaces, so a tie keeps the earlier entry.
template <class T, class Pass>
T* Nearest(const std::vector<engine::Handle<T>>& list, glm::vec3 from, Pass pass) {
  // One pass over the list, skipping handles whose object is gone and items the test refuses. At
  // distances 5, 3 and 3 the second entry is returned. Null means that nothing passed.
  T* best = nullptr;
  float bestDistance = 0.0f;
  for (const auto& h : list) {
    T* item = h.Get();
    if (!item || !pass(item)) continue;
    const float d = glm::distance(PositionOf(*item), from);
    if (!best || d < bestDistance) {
      best = item;
      bestDistance = d;
    }
  }
  return best;
}

bool IsBeastAvailable(const Fight_Target* beast, int lv) {
  // A beast without data has no level to compare and so counts for none.
  return beast && !beast->FightUnit().IsDead() && !beast->IsMarked() && !beast->IsUseInCutscene() &&
         beast->BeastData() && beast->BeastData()->level == lv;
}
}  // namespace

// ---- orders ----

void King::OnOrderOnResource(Worker_Group* group, const NodeList& resources, bool isUpgrading, bool isCleaning,
                             int upgradeToTier, int farmTier, bool isHealing, bool isAutomaticAfterClean,
                             const NodeList& resourcesAfterCleaned, float eta, bool isFromLogin) {
  // An accepted order ends in exactly one AddQueueList call. An automatic order queues the
  // cleaning if something is still uncleaned and otherwise the work that follows it. Other orders
  // are routed by their first node: a same-tier farm takes the whole farm, the rest take the list
  // as given.
  if (!group) return;
  const worker_group::Classes classes = group->GetClasses();
  if (isAutomaticAfterClean) {
    Save* save = SaveStatic::Save();
    Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
    // Gives the nodes of the follow-up work a damage record before the cleaning starts. Nodes that
    // already have one are left alone, so stored damage is not replaced.
    if (world)
      for (Object_Resources* node : resourcesAfterCleaned)
        if (node && !world->save_Damaged_Resources.GetData(node->UID()))
          world->save_Damaged_Resources.StoreDamagedResources(node->UID(), node->Damage(), node->CleaningDamage(),
                                                              false);
    // Looks for the first node still to be cleaned, then queues the whole list once and returns.
    // With nodes cleaned, null, uncleaned, the third triggers the order and all three entries are
    // passed on.
    for (Object_Resources* node : resources) {
      if (!node || node->IsCleaned()) continue;
      group->AddQueueList(classes, ToHandles(resources), isUpgrading, isCleaning, upgradeToTier, farmTier, isHealing,
                          false, eta, isFromLogin);
      // The group remembers the cleaning together with the nodes to work on afterwards, so the
      // second half of the order is known when the first is done.
      ComplicateWorkData record;
      record.worker_Group = engine::Handle<Worker_Group>(group);
      record.object_Resources = ToHandles(resources);
      record.isUpgrading = isUpgrading;
      record.isCleaning = isCleaning;
      record.upgradeToTier = upgradeToTier;
      record.farmTier = farmTier;
      record.isHealing = isHealing;
      for (Object_Resources* after : resourcesAfterCleaned)
        if (after) record.resAfterClean.emplace_back(after);
      group->SetComplicateWorkData(record);
      // The follow-up is saved only when there is a world, a follow-up node and a work on the
      // group. The save keeps the first follow-up node and the uid of the group's first worker, or
      // an empty uid when that worker has no record.
      if (!record.resAfterClean.empty() && world && group->GetWork()) {
        const Worker* first = group->FirstWorker();
        const Save_Workers::Data* saved = first ? first->SaveData() : nullptr;
        world->save_Work_Lists.AddComplicateWork(group->GetWork()->_workData, record.resAfterClean.front().Get(), eta,
                                                 saved ? saved->uid : std::string());
      }
      return;
    }
    // Reached when no listed node needs cleaning. The follow-up is queued as plain work: no
    // upgrade, no cleaning, no healing and tier -1.
    group->AddQueueList(classes, ToHandles(resourcesAfterCleaned), false, false, -1, farmTier, false, false, eta,
                        isFromLogin);
    return;
  }
  Object_Resources* first = resources.empty() ? nullptr : resources.front();
  // The first node decides the route for the whole order; an order with an empty list goes
  // straight to the plain queue call.
  if (first) {
    const Object_Resources_Invisible_Built* invisible = first->object_Resources_Invisible_Built.Get();
    if (Object_Resources_Group* target = invisible ? invisible->TargetGroup() : nullptr) {
      OnUpgrading(isUpgrading, first);
      // The building behind the invisible node notes who works on it; the order itself still goes
      // through the common call at the end.
      target->LastWorkerGroup(group);
    } else if (Object_Resources_Group* farm = first->_resourceGroup.Get(); farm && farm->IsUseSameTier()) {
      OnUpgrading(isUpgrading, first);
      farm->LastWorkerGroup(group);
      // On a farm whose plots share a tier, the order is widened from the given nodes to the
      // farm's full list. The upgrade and cleaning flags are off here, as OnUpgrading has already
      // dealt with an upgrade.
      group->AddQueueList(classes, farm->Resources(), false, false, -1, farmTier, isHealing, false, eta, isFromLogin);
      return;
    } else {
      OnUpgrading(isUpgrading, first);
    }
  }
  group->AddQueueList(classes, ToHandles(resources), isUpgrading, isCleaning, upgradeToTier, farmTier, isHealing, false,
                      eta, isFromLogin);
}

void King::OnUpgrading(bool isUpgrading, Object_Resources* resource) {
  if (!isUpgrading || !resource) return;
  const Object_Resources_Invisible_Built* invisible = resource->object_Resources_Invisible_Built.Get();
  Object_Resources_Group* target = invisible ? invisible->TargetGroup() : nullptr;
  // The farm hook has first say: if it reports the group as handled, the house queue is not told.
  // Both hooks are optional, and an unset one is passed over.
  if (target && upgradeHooks.autoCompleteFarm && upgradeHooks.autoCompleteFarm(*target)) return;
  if (upgradeHooks.healHouseQueue) upgradeHooks.healHouseQueue(*resource);
}

// ---- progression ----

void King::OnMinerUnlocked() {
  Save* save = SaveStatic::Save();
  if (!save || save->isFreeMinerGet) return;
  // With no random spot the position is the origin, which AddWorker reads as no position given and
  // replaces with the group's own place.
  const glm::vec3 at = CalculateDistance::GetBasicRandomPosition().value_or(glm::vec3(0.0f));
  Worker* miner = AddWorker(worker_group::Classes::Miner, nullptr, true, false, nullptr, false, false, at, 0.0f, 0.0f,
                            false, worker_group::SubClasses::None, false);
  // Only a miner that exists spends the gift: a failed hire leaves it for the next unlock.
  if (miner) save->isFreeMinerGet = true;
}

void King::OnCutsceneEnd() {
  Save* save = SaveStatic::Save();
  Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
  if (!world || world->world != 0) return;
  const int saved = world->save_Workers.GetWorkerCount();
  // From here on there are two cases: one saved worker means a remaining job seeker is set up
  // again, none means a new game and a fresh pair.
  if (saved > 1) return;
  Deck_Data::Step step;
  step.action = Deck_Data::Action::NewWorker;
  step.classes = worker_group::Classes::Woodcutter;
  const glm::vec3 throne = transform().Position();
  Wandering_Worker_Bubble_Pooling* bubbles = Wandering_Worker_Bubble_Pooling::Instance.Get();
  // A waiting job seeker must not open the fog around it, so its revealer is switched off, and it
  // is flagged as wandering until it is hired.
  auto settle = [&](Worker& w) {
    if (auto* revealer = w.gameObject().GetComponent<Fog_Of_War_Revealer>()) revealer->IsRevealable(false);
    w.IsWanderingWorker(true);
  };
  if (saved == 1) {
    if (objWorkers.empty() || !objWorkers[0]) return;
    Worker* seeker = nullptr;
    // The assignment inside the condition stops at the first live newcomer; seeker is null
    // afterwards if the list held none.
    for (const auto& h : _newComerWorkers)
      if ((seeker = h.Get())) break;
    if (!seeker) return;
    // The remaining seeker takes the place of the first cut-scene worker, which is why the branch
    // gives up when objWorkers is empty.
    seeker->transform().SetPosition(objWorkers[0]->transform().Position());
    settle(*seeker);
    if (bubbles)
      bubbles->SpawnAtPosition(seeker->transform().Position() + glm::vec3(0.0f, 0.0f, JOB_SEEKER_BUBBLE_HEIGHT), step,
                               seeker);
    if (Object_Facing* facing = seeker->ObjectFacing()) facing->FacingToDirection({throne.x + 1.0f, throne.z});
    seeker->Step(step);
    if (Object_Animation* animation = seeker->ObjectAnimation()) animation->PlayByCurrentState();
    return;
  }
  // A new game: the pair comes once per scene. The tutorial's end follows the cut-scene's, so a
  // pair already waiting gets no second one; a restart's new king brings the pair again.
  for (const auto& h : _newComerWorkers)
    if (h) return;
  Cutscene* cutscene = Cutscene::Instance.Get();
  if (!cutscene) return;
  objWorkers = cutscene->objWorkers;
  // Both cut-scene figures are needed for their spots: with one missing, no pair is made at all.
  if (objWorkers.size() < 2 || !objWorkers[0] || !objWorkers[1]) return;
  const worker_group::Classes pair[2] = {worker_group::Classes::Harvester, worker_group::Classes::Hunter};
  Worker* made[2] = {nullptr, nullptr};
  for (int i = 0; i < 2; ++i) {
    const glm::vec3 spot = objWorkers[i]->transform().Position();
    // The step's action is NewWorker, so the call lists the worker in _newComerWorkers. That is
    // the list the check above reads to see whether a pair is already waiting.
    Worker* w = AddWanderingWorker(pair[i], nullptr, spot, step);
    if (!w) continue;
    made[i] = w;
    w->transform().SetPosition(spot);
    settle(*w);
    w->transform().SetLocalScale(glm::vec3(1.0f));
    Fog_Of_War_Temporary_Revealer_Ultilities::TurnOn(&w->gameObject(), true, 100.0f, false);
  }
  // Only the hunter gets a hire bubble here. The harvester stands without one, and a seeker still
  // waiting after one hire gets its bubble in the one-worker branch above.
  if (Worker* hunter = made[1]) {
    if (bubbles)
      bubbles->SpawnAtPosition(hunter->transform().Position() + glm::vec3(0.0f, 0.0f, JOB_SEEKER_BUBBLE_HEIGHT), step,
                               hunter);
    if (Object_Facing* facing = hunter->ObjectFacing()) facing->FacingToDirection({throne.x - 1.0f, throne.z});
  }
  // Runs after both are placed and skips the one that could not be made, so a failed instantiation
  // leaves the other seeker working.
  for (Worker* w : made) {
    if (!w) continue;
    if (auto* puff = State_Change_Particle_Pooling::Instance.Get()) puff->Spawn(w->transform().Position(), 1.0f);
    w->Step(step);
    if (Object_Animation* animation = w->ObjectAnimation()) animation->PlayByCurrentState();
  }
}

void King::OnOrderOnBeast(Worker_Group* group, const BeastList& beasts, float eta) {
  if (!group) return;
  Worker_Group::BeastList list;
  for (Fight_Target* b : beasts) list.emplace_back(b);
  group->AddQueueList(group->GetClasses(), &list, false, eta);
}

// The unnamed parameters are there to match the event's signature; healing needs just the group
// and the houses.
void King::OnOrderToHeal(Worker_Group* group, const NodeList& houses, bool, bool, int, int, bool, bool, const NodeList&,
                         float, bool) {
  if (!group) return;
  // A temporary group is queued for healing as a whole. A lasting group hands the houses to its
  // own separation step instead of being queued here.
  if (group->IsTemporaryGroup()) {
    group->AddQueueListHealing(group->GetClasses(), ToHandles(houses), false);
    return;
  }
  group->SeperateRestWorker(houses);
}

// ---- target queries ----

bool King::IsWorkerTypeCutter(worker_group::Classes type) { return static_cast<int>(type) < 3; }

// Looks for an unmarked, living, non-marble node of the type. It is const but not free of effects:
// for a cutter class a miss raises onNeedMoreZone, so polling it repeats that event.
bool King::IsHadAvailableStone(worker_group::Classes type, bool, int) const {
  for (const auto& h : _cutterResources) {
    const Object_Resources* n = h.Get();
    if (n && !n->portal && !n->IsMarked() && !n->IsMarble() && n->worker_Group_Type == type && !n->IsDead())
      return true;
  }
  if (IsWorkerTypeCutter(type)) onNeedMoreZone().Raise();
  return false;
}

// The same search for marble. A miss raises onNeedMoreZone for cutter classes even when ordinary
// stone is still available, since the two kinds are asked for separately.
bool King::IsHadAvailableMarble(worker_group::Classes type, bool, int) const {
  for (const auto& h : _cutterResources) {
    const Object_Resources* n = h.Get();
    if (n && !n->portal && !n->IsMarked() && n->IsMarble() && n->worker_Group_Type == type && !n->IsDead()) return true;
  }
  if (IsWorkerTypeCutter(type)) onNeedMoreZone().Raise();
  return false;
}

// Accepts stone and marble alike and also refuses nodes that cannot be attacked. A miss raises
// onNeedMoreZone whatever the class, unlike the two searches above.
bool King::IsHadAvailableCutterResource(worker_group::Classes type) const {
  for (const auto& h : _cutterResources) {
    const Object_Resources* n = h.Get();
    if (n && !n->portal && !n->IsMarked() && !n->IsCannotBeAttack() && n->worker_Group_Type == type && !n->IsDead())
      return true;
  }
  onNeedMoreZone().Raise();
  return false;
}

// The marble flag has to match exactly: asking for stone refuses marble and the other way round.
// Nodes with a portal are refused for both.
bool King::IsResourcesPassCondition(const Object_Resources* res, bool isMarble) {
  return res && !res->IsDead() && !res->IsMarked() && res->IsMarble() == isMarble && !res->portal;
}

Object_Resources* King::GetNearestResource(worker_group::Classes workerClass, const NodeList& holdingResources,
                                           bool isMarble) const {
  // Distance is measured from the throne, not from the workers who will walk there.
  const glm::vec3 from = transform().Position();
  if (IsWorkerTypeCutter(workerClass))
    if (const auto& priority = getPriorityTargetForCutterClasses.Get())
      if (Object_Resources* site = priority())
        if (const Object_Resources_Clean_Detector* clean = site->object_Resources_Clean_Detector.Get()) {
          // The priority site's uncleaned nodes come before nearer ones elsewhere. They are tested
          // as non-marble whatever isMarble says; if none fits the class and is free, the search
          // goes on over the full node list.
          Handles stumps;
          for (Object_Resources* n : clean->GetAllUncleanStump()) stumps.emplace_back(n);
          if (Object_Resources* best = Nearest(stumps, from, [&](Object_Resources* n) {
                return n->worker_Group_Type == workerClass && IsResourcesPassCondition(n, false) &&
                       !IsHolding(holdingResources, n);
              }))
            return best;
        }
  return Nearest(_cutterResources, from, [&](Object_Resources* n) {
    return n->worker_Group_Type == workerClass && IsResourcesPassCondition(n, isMarble) &&
           !IsHolding(holdingResources, n);
  });
}

// Returns up to count distinct nodes, nearest to the throne first within each of two stages: the
// priority site, then the full list. Asked for 5 with 2 free at the site, it adds at most 3 from
// the list. Fewer come back when fewer are free.
King::NodeList King::GetNearestResources(worker_group::Classes workerClass, bool isMarble, int count) const {
  NodeList found;
  if (count <= 0) return found;
  const glm::vec3 from = transform().Position();
  // The priority site answers first while it has nodes left; it always gives stone.
  if (IsWorkerTypeCutter(workerClass))
    if (const auto& priority = getPriorityTargetForCutterClasses.Get())
      if (Object_Resources* site = priority())
        if (const Object_Resources_Clean_Detector* clean = site->object_Resources_Clean_Detector.Get()) {
          Handles stumps;
          for (Object_Resources* n : clean->GetAllUncleanStump()) stumps.emplace_back(n);
          // Each round picks the nearest node not yet in found, so the site's nodes enter in order
          // of distance and none enters twice.
          while (static_cast<int>(found.size()) < count) {
            Object_Resources* best = Nearest(stumps, from, [&](Object_Resources* n) {
              return n->worker_Group_Type == workerClass && IsResourcesPassCondition(n, false) && !IsHolding(found, n);
            });
            if (!best) break;
            // Reached in the first round, with found still empty: while the site has a node for
            // this class, a request for marble gets an empty list.
            if (isMarble) return found;
            found.push_back(best);
          }
        }
  // The index breaks ties between equal distances, so the node registered first wins, as in
  // Nearest; a partial sort alone promises no order between equals.
  struct Candidate {
    float distance;
    std::size_t index;
    Object_Resources* node;
  };
  std::vector<Candidate> candidates;
  for (std::size_t i = 0; i < _cutterResources.size(); ++i) {
    Object_Resources* n = _cutterResources[i].Get();
    if (!n || n->worker_Group_Type != workerClass || !IsResourcesPassCondition(n, isMarble) || IsHolding(found, n))
      continue;
    candidates.push_back({glm::distance(n->transform().Position(), from), i, n});
  }
  // The subtraction cannot wrap: the loop above stops as soon as found holds count nodes.
  const std::size_t take = std::min(candidates.size(), static_cast<std::size_t>(count) - found.size());
  // Only the front that will be used is put in order; the rest of the candidates stay unsorted.
  std::partial_sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(take), candidates.end(),
                    [](const Candidate& a, const Candidate& b) {
                      return a.distance < b.distance || (a.distance == b.distance && a.index < b.index);
                    });
  for (std::size_t i = 0; i < take; ++i) found.push_back(candidates[i].node);
  return found;
}

// A stump is a node that has been taken down but not cleaned away. A marked one is already spoken
// for and refused.
bool King::IsStumpPassCondition(const Object_Resources* res) {
  return res && !res->IsCleaned() && res->IsDead() && !res->IsMarked();
}

Object_Resources* King::GetNearestStump(const NodeList* holdingResources) const {
  // Stands in for a null list, so the test below needs no separate case for callers that hold
  // nothing.
  static const NodeList none;
  const NodeList& holding = holdingResources ? *holdingResources : none;
  const glm::vec3 from = transform().Position();
  auto pass = [&](Object_Resources* n) { return !IsHolding(holding, n) && IsStumpPassCondition(n); };
  if (const auto& priority = getPriorityTargetForCutterClasses.Get())
    if (Object_Resources* site = priority())
      if (const Object_Resources_Clean_Detector* clean = site->object_Resources_Clean_Detector.Get()) {
        // The priority site is asked first; when none of its stumps passes, the search goes on
        // with the general lists below.
        Handles stumps;
        for (Object_Resources* n : clean->GetAllUncleanStump()) stumps.emplace_back(n);
        if (Object_Resources* best = Nearest(stumps, from, pass)) return best;
      }
  // With a stump registry in the scene its answer is final, even when null. The node list is
  // searched only when there is no registry.
  if (const StumpController* registry = StumpController::Instance.Get()) return Nearest(registry->Stumps(), from, pass);
  return Nearest(_cutterResources, from, pass);
}

Object_Resources_Group* King::GetNearestFarm() const {
  const World_Controller* world = World_Controller::Instance.Get();
  if (!world) return nullptr;
  const glm::vec3 from = transform().Position();
  Object_Resources_Group* best = nullptr;
  for (const auto& handle : world->Farms()) {
    const Object_Resources* farm = handle.Get();
    Object_Resources_Group* group = farm ? farm->_resourceGroup.Get() : nullptr;
    // A candidate needs a plot group nobody is working on and a farm node that reads as dead.
    if (!group || group->IsWorking() || !farm->IsDead()) continue;
    if (!best || glm::distance(farm->transform().Position(), from) < glm::distance(best->transform().Position(), from))
      best = group;
  }
  return best;
}

Object_Resources* King::GetBuildingWithUID(const std::string& uid) const {
  for (const auto& h : _buildings)
    if (Object_Resources* n = h.Get(); n && n->UID() == uid) return n;
  return nullptr;
}

bool King::IsCanBuildType(const Object_Resources_Data*) { return true; }

// Counts by kind, with dead, marked and cut-scene beasts included. GetAvailableBeastCount is the
// one that leaves those out.
int King::GetBeastCount(const std::string& uid) const {
  return static_cast<int>(std::count_if(_beasts.begin(), _beasts.end(), [&](const engine::Handle<Fight_Target>& h) {
    const Fight_Target* b = h.Get();
    return b && b->BeastData() && b->BeastData()->uid == uid;
  }));
}

bool King::IsHadAvailableBeast(int lv) const { return GetAvailableBeastCount(lv) > 0; }

// The runner uses this count to work out how many beasts are short, so a beast marked for another
// hunt does not feed this one.
int King::GetAvailableBeastCount(int lv) const {
  return static_cast<int>(std::count_if(_beasts.begin(), _beasts.end(), [&](const engine::Handle<Fight_Target>& h) {
    return IsBeastAvailable(h.Get(), lv);
  }));
}

Fight_Target* King::GetNearestBeast(int lv, const BeastList& holdingBeasts) const {
  // The caller gathers a hunt by calling again with the beasts it already holds, which are skipped
  // here by identity.
  return Nearest(_beasts, transform().Position(), [&](Fight_Target* b) {
    return IsBeastAvailable(b, lv) && std::find(holdingBeasts.begin(), holdingBeasts.end(), b) == holdingBeasts.end();
  });
}

void King::CheckToRespawnBeast(int lv) {
  // Does nothing while no respawn hook is set; the hook receives this king to work on.
  if (checkToRespawnBeast.Get()) checkToRespawnBeast.Get()(*this, lv);
}

bool King::IsStillHadFarm() const {
  const World_Controller* world = World_Controller::Instance.Get();
  if (!world) return false;
  for (const auto& handle : world->Farms()) {
    const Object_Resources* farm = handle.Get();
    if (!farm) continue;
    const Object_Resources_Group* group = farm->_resourceGroup.Get();
    const Object_Resources_Clean_Detector* clean = farm->object_Resources_Clean_Detector.Get();
    // One farm that meets all the conditions is enough. A farm without a plot group or a clean
    // detector does not count.
    if (group && !group->IsWorking() && clean && clean->_isCleaned && farm->IsDead() && !farm->IsMarked()) return true;
  }
  return false;
}

CurrencyType King::GetCurrencyTypeFromResourceWithUID(const std::string& uid) const {
  // The drop of the state at index; None past either end of the node's states.
  auto currencyOf = [](const Object_Resources& node, int fromEnd) {
    const Scriptable_Object_Holder* holder = DataHolder::Data();
    const Object_Resources_Data* data = node.object_Resources_Data;
    const Resources_State_Data* states = data ? data->resources_State_Data.Get() : nullptr;
    if (!holder || !holder->GameDatabase || !states) return CurrencyType::None;
    const int count = static_cast<int>(states->resource_State_Datas.size());
    // A negative fromEnd asks for the first state, otherwise it counts back from the end. With 4
    // states a value of 2 gives index 2; with 1 state it gives -1, which the range check turns
    // into None.
    const int index = fromEnd < 0 ? 0 : count - fromEnd;
    if (index < 0 || index >= count) return CurrencyType::None;
    const Resources_Drop_Data* drop = holder->GameDatabase->GetResourcesDrop(
        states->resource_State_Datas[static_cast<std::size_t>(index)].dropResourceUID);
    return drop ? drop->currency_Type : CurrencyType::None;
  };
  // Cutter nodes answer with the drop of their first state.
  for (const auto& node : _cutterResources)
    if (node && node->UID() == uid) return currencyOf(*node, -1);
  if (const World_Controller* world = World_Controller::Instance.Get())
    for (const auto& farm : world->Farms()) {
      const Object_Resources_Group* group = farm ? farm->_resourceGroup.Get() : nullptr;
      if (!group) continue;
      // Farm plots answer with the drop of the state before the last. They are looked up through
      // their group, because they are not matched in the node list above.
      for (const auto& plot : group->Resources())
        if (plot && plot->UID() == uid) return currencyOf(*plot, 2);
    }
  return CurrencyType::None;
}

// ---- registry ----

namespace {
// What the visitors' spawner and their bubbles ask of the king and the hiring pieces.
void WireWanderingVisitors() {
  // Like the constructor's hooks, these look their objects up at call time, so they can be set
  // before the panels exist and set again by a later king.
  Wandering_Worker::addWanderingWorker = [](worker_group::Classes classes, const Deck_Data::Step& step,
                                            glm::vec3 at) -> Worker* {
    King* king = King::Instance.Get();
    return king ? king->AddWanderingWorker(classes, nullptr, at, step) : nullptr;
  };
  Wandering_Worker::kingWanderingPositions = []() -> Action_Positions* {
    King* king = King::Instance.Get();
    return king ? king->king_Wandering_Worker_Positions.Get() : nullptr;
  };
  Wandering_Worker::visitorParent = [](Deck_Data::Action action) -> engine::GameObject* {
    King* king = King::Instance.Get();
    if (!king) return nullptr;
    // A missing holder gives null, leaving the choice of parent to the caller. Visitors of other
    // kinds go beside the king, under his own parent.
    if (action == Deck_Data::Action::Wiseman)
      return king->king_Wiseman_Worker_Holder ? king->king_Wiseman_Worker_Holder->Parent() : nullptr;
    if (action == Deck_Data::Action::Explore)
      return king->king_Explorer_Worker_Holder ? &king->king_Explorer_Worker_Holder->gameObject() : nullptr;
    return king->gameObject().Parent();
  };
  Wandering_Worker::rejectWanderingWorker = [](Worker* w) {
    if (King* king = King::Instance.Get()) king->RejectWanderingWorker(nullptr, w, false, false);
  };
  Wandering_Worker_Bubble::recalculateHire = [] {
    CalculateNewWorkerClass* calc = CalculateNewWorkerClass::Instance.Get();
    // False tells the bubble that there is nothing to work out the hire with.
    if (!calc) return false;
    calc->Calculate(false);
    calc->CalculateNewWorkerCost();
    return true;
  };
  Wandering_Worker_Bubble::showHireTrade = [](glm::vec3 at) {
    NewWorkerPanel* panel = NewWorkerPanel::Instance.Get();
    Save* save = SaveStatic::Save();
    Save::Data* d = save ? save->GetWorldData(-1) : nullptr;
    if (!panel || !d) return;
    // The two classes on offer are read from the current world's save at the moment the trade is
    // shown.
    panel->Setup(NewWorkerClasses::GetClass(d->leftClassNormal), worker_group::SubClasses::None,
                 NewWorkerClasses::GetClass(d->rightClassNormal), worker_group::SubClasses::None, at,
                 NewWorkerPanel::TradeType::Normal);
    panel->ShowPanel(1);
  };
}
}  // namespace

void King::Awake() {
  WireWanderingVisitors();
  Worker_Group_Hover_Tap_From_Worker::isNewComer = [](const Worker* w) {
    const King* king = King::Instance.Get();
    if (!king) return false;
    for (const auto& h : king->NewComerWorkers())
      if (h.Get() == w) return true;
    return false;
  };
  // A component assigned beforehand is kept; otherwise one on the same object is used, and only
  // failing that is a new one added. OnWorldInitializedPhase2 relies on it to bring the saved
  // workers back.
  if (!king_Spawn_From_Save) {
    auto* spawn = gameObject().GetComponent<King_Spawn_From_Save>();
    king_Spawn_From_Save = spawn ? spawn : gameObject().AddComponent<King_Spawn_From_Save>();
  }
  subscriptions_ += World_Controller::onInitPhase2().Subscribe([this] { OnWorldInitializedPhase2(); });
  subscriptions_ += Object_Resources::onResourceSync().Subscribe([this](Object_Resources* n) { OnResourceSync(n); });
  subscriptions_ += Scene_Events::onBeastSync.Subscribe([this](engine::Handle<Fight_Target> b) { OnBeastSync(b); });
  subscriptions_ += Scene_Events::onWorldSwitchArrival.Subscribe([this](bool isArriving) {
    engine::Animator* seated = kingAnimator.Get();
    if (!seated) return;
    // The fall plays with "key" out of the way; the king's own value comes back after it.
    if (isArriving) {
      // With the key at 2, it is stored, set to -1 for the fall and put back to 2 when the arrival
      // ends.
      _keptAnimatorKey = seated->GetInteger(ANIMATOR_KEY);
      seated->SetInteger(ANIMATOR_KEY, -1);
      seated->Play(KING_FALL_AND_JUMP_TO_THRONE);
    } else {
      seated->SetInteger(ANIMATOR_KEY, _keptAnimatorKey);
    }
  });
}

void King::OnDestroy() {
  subscriptions_.Clear();
  Instance.Release(this);
}

void King::RejectWanderingWorker(Worker_Group* worker_Group, Worker* worker, bool isNotWalkOut,
                                 bool /*isForceWalkOut*/) {
  if (!worker) return;
  // One bubble a visitor: a fresh one when it stays, none when it walks off.
  if (Wandering_Worker_Bubble_Pooling* pool = Wandering_Worker_Bubble_Pooling::Instance.Get())
    pool->ReturnBubbleOf(worker);
  // Turned down but staying: the worker is treated as having just reached the king and gets a
  // fresh bubble. It remains in the newcomer list, so no other job seeker is due yet.
  if (isNotWalkOut) {
    worker->IsIdleNearKing(true);
    OnReachKing(worker, nullptr);
    return;
  }
  if (King_Explorer_Worker_Holder* explorers = king_Explorer_Worker_Holder.Get())
    std::erase_if(explorers->_workers, [&](const engine::Handle<Worker>& h) { return h.Raw() == worker; });
  // Taken off the list before it starts to walk, so IsWanderingWorkerSpawnable no longer counts it
  // while it is still on its way out.
  std::erase_if(_newComerWorkers, [&](const engine::Handle<Worker>& h) { return h.Raw() == worker; });
  worker->IsIdleNearKing(false);
  // The walk may outlast the king, so the callback holds a handle and does nothing once he is
  // gone.
  engine::Handle<King> self(this);
  if (auto far = CalculateDistance::GetFarRandomPosition()) {
    worker->WanderingToNowhere(
        [self](Worker* w) {
          if (self) self->OnReachNowhere(w);
        },
        *far);
  } else {
    // With no far spot to walk to, the worker leaves from where it stands.
    OnReachNowhere(worker);
  }
  if (worker_Group && worker_Group->Workers().empty()) {
    // Unlisted before its object is destroyed, and only once it has no members left.
    RemoveWorkerGroup(worker_Group);
    Destroy(&worker_Group->gameObject());
  }
}

void King::OnReachNowhere(Worker* worker) {
  if (!worker) return;
  // The revealer belongs to a pool and goes back to it before the worker's object is destroyed.
  if (auto* revealer = worker->temporaryFogOfWarRevealer.Get()) revealer->ReturnToPool();
  if (auto* puff = State_Change_Particle_Pooling::Instance.Get()) puff->Spawn(worker->transform().Position(), 1.0f);
  Destroy(&worker->gameObject());
}

void King::OnReachKing(Worker* worker, Worker* workers) {
  if (!worker) return;
  if (Wandering_Worker_Bubble_Pooling* pool = Wandering_Worker_Bubble_Pooling::Instance.Get())
    pool->SpawnAtPosition(worker->transform().Position() + glm::vec3(0.0f, 0.0f, 2.0f), worker->Step(),
                          workers ? workers : worker);
}

Worker* King::AddWanderingWorker(worker_group::Classes classes, engine::GameObject* parentTo, glm::vec3 particlePos,
                                 const Deck_Data::Step& step) {
  using C = worker_group::Classes;
  using A = Deck_Data::Action;
  // The step's action outranks the class: Explore makes an explorer and Wiseman a wiseman, each
  // under its own holder when there is one. Other actions make the class asked for, under the
  // given parent or the king.
  King_Explorer_Worker_Holder* explorers = king_Explorer_Worker_Holder.Get();
  King_Wiseman_Worker_Holder* wisemen = king_Wiseman_Worker_Holder.Get();
  engine::GameObject* parent = parentTo ? parentTo : &gameObject();
  C made = classes;
  if (step.action == A::Explore) {
    made = C::Explorer;
    if (explorers) parent = &explorers->gameObject();
  } else if (step.action == A::Wiseman) {
    made = C::Wiseman;
    if (wisemen) parent = wisemen->Parent();
  }
  Unit_Templates::RegisterTemplates();
  const engine::Template unitTemplate{Unit_Templates::WORKER_TEMPLATE, nullptr};
  engine::GameObject* object = engine::TemplateLibrary::Instantiate(&unitTemplate, parent);
  // Null tells the caller that no visitor was made; nothing has been listed at this point.
  if (!object) return nullptr;
  object->transform().SetPosition(particlePos);
  Worker* worker = object->GetComponent<Worker>();
  if (!worker) worker = object->AddComponent<Worker>();
  if (auto* puff = State_Change_Particle_Pooling::Instance.Get()) puff->Spawn(particlePos, 1.0f);
  Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  const Worker_Data* data = holder && holder->GameDatabase
                                ? holder->GameDatabase->GetWorkerByType(made, worker_group::SubClasses::None)
                                : nullptr;
  const float speed = holder && holder->GameSetting
                          ? holder->GameSetting->gameSettingData.GetRandomWorkerMovementSpeed()
                          : Object_Movement::MINIMUM_MOVEMENT_SPEED;
  // A visitor has no group. It gets one only by being hired, when AddWorker builds a new unit and
  // removes this one.
  worker->Initialize(data, made, speed, nullptr, worker_group::SubClasses::None, 0.0f, nullptr);
  worker->Step(step);
  if (step.action == A::Explore) {
    if (data) {
      object->SetName("Explorer Worker");
      if (explorers) explorers->_workers.emplace_back(worker);
    }
  } else if (step.action == A::Wiseman) {
    if (data) {
      object->SetName("Wiseman Worker");
      // Healers and other wisemen wait in separate lists, told apart by the step's action code.
      if (wisemen) (step.actionCode == "heal" ? wisemen->_wisemanHealers : wisemen->_wisemans).emplace_back(worker);
    }
  } else {
    object->SetName("Worker (" + std::string(engine::json::EnumToName(made)) + ")");
    // This list marks who is waiting to be hired: it blocks further job seekers, and AddWorker
    // searches it for the worker to replace.
    _newComerWorkers.emplace_back(worker);
  }
  // A job seeker hunter shows its fighting body from the start; it has no group to ready it in.
  if (ClassChecker::IsHunterPrefabUsing(made)) {
    if (giveFightingBody.Get()) giveFightingBody.Get()(*worker, nullptr, false);
  }
  if (Worker_Hurt* hurt = worker->WorkerHurt()) hurt->Initialize(worker);
  return worker;
}

void King::SetKingWorkerActive(bool isActive) {
  Worker* walking = _kingWorker.Get();
  // The walking king is set up on the first call, whichever state is asked for, and the flag keeps
  // later calls from initializing him again.
  if (walking && !_isKingWorkerInit) {
    _isKingWorkerInit = true;
    Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
    const Worker_Data* data = holder && holder->GameDatabase ? holder->GameDatabase->King() : nullptr;
    const float speed = holder && holder->GameSetting
                            ? holder->GameSetting->gameSettingData.GetRandomWorkerMovementSpeed()
                            : Object_Movement::MINIMUM_MOVEMENT_SPEED;
    walking->Initialize(data, worker_group::Classes::King, speed, nullptr, worker_group::SubClasses::None, 0.0f,
                        nullptr);
  }
  // The seated king may be drawn on the throne's own object, which carries the registry: then
  // only his animator goes quiet.
  if (engine::Animator* seated = kingAnimator.Get()) {
    if (&seated->gameObject() == &gameObject())
      seated->SetEnabled(!isActive);
    else
      seated->gameObject().SetActive(!isActive);
  }
  // The walking and the seated king show by turns: what is switched on here was switched off for
  // the other above.
  if (walking) walking->gameObject().SetActive(isActive);
}

void King::OnResourceSync(Object_Resources* node) {
  if (!node) return;
  const auto c = node->worker_Group_Type;
  const bool isCutter = c == worker_group::Classes::Miner || c == worker_group::Classes::Woodcutter ||
                        c == worker_group::Classes::Harvester;
  if (isCutter && !node->building_Built) {
    // A node that cannot be attacked, or is both taken down and cleaned, has no work left and is
    // not listed. One taken down but uncleaned is listed, since GetNearestStump may have to find
    // it here.
    if (node->IsCannotBeAttack() || (node->IsDead() && node->IsCleaned())) return;
    _cutterResources.emplace_back(node);
  } else if (node->building_Built) {
    _buildings.emplace_back(node);
  }
}

void King::OnBeastSync(const engine::Handle<Fight_Target>& beast) {
  if (!beast) return;
  // A beast may announce itself more than once; a second entry would make the beast counts too
  // high.
  for (const auto& h : _beasts)
    if (h == beast) return;
  _beasts.push_back(beast);
}

bool King::IsWanderingWorkerSpawnable() const {
  // Handles to workers that are gone do not count as waiting, so the list needs no clean-up first.
  const bool waiting = std::any_of(_newComerWorkers.begin(), _newComerWorkers.end(),
                                   [](const engine::Handle<Worker>& h) { return bool(h); });
  if (waiting) return false;
  // With no visitors' spawner in the scene there is no further condition to ask about.
  return !Wandering_Worker::Instance.Get() || Wandering_Worker::IsNormalWanderingWorkerSpawnUsable();
}

void King::OnWorldInitializedPhase2() {
  // The order matters: restored workers take back their named groups first, and purchased workers
  // then fill the room left. The counter is updated last, which also covers a save without
  // workers.
  if (King_Spawn_From_Save* spawn = king_Spawn_From_Save.Get()) spawn->SpawnFromSave();
  IAPRewardHelper();
  UpdateWorkerCount();
}

// ---- groups ----

int King::GetWorkerGroupAmount(worker_group::Classes classes) const {
  // Null asks for the length of the whole list, with temporary groups and emptied handles
  // included. For a class, only live, lasting groups are counted.
  if (classes == worker_group::Classes::Null) return static_cast<int>(_workerGroups.size());
  int n = 0;
  for (const auto& h : _workerGroups) {
    const Worker_Group* g = h.Get();
    if (g && !g->IsTemporaryGroup() && g->GetClasses() == classes) ++n;
  }
  return n;
}

// ---- group look-ups ----

bool King::IsWorkerGroupAvailable(Worker_Group* workerGroup, worker_group::Classes classes, bool isOnlyDinoWorkers,
                                  bool isBubbleCheck) const {
  // Tests run from cheap to costly and the first failure decides. A group without a hover or
  // without a stamina component passes the checks on those parts; a group without a first worker
  // fails.
  if (!workerGroup) return false;
  const Worker* first = workerGroup->FirstWorker();
  if (isOnlyDinoWorkers && first && !first->IsDinoWorkers()) return false;
  if (workerGroup->GetClasses() != classes) return false;
  if (const Worker_Group_Hover* hover = workerGroup->_workerGroupHover.Get();
      isBubbleCheck && hover && !hover->IsBubbleEnable())
    return false;
  if (workerGroup->IsUsingRequestPanel() || workerGroup->IsAnyWorkerHurt()) return false;
  // A group with a stamina record and nothing left in it is refused; one with no record yet is let
  // through.
  if (const Worker_Group_Stamina* stamina = workerGroup->_stamina.Get();
      stamina && stamina->HasSaveData() && stamina->GetStaminaLeftFillAmount() <= 0.0f)
    return false;
  if (!first || !workerGroup->IsAllWorkersIdle()) return false;
  const auto& waiting = Worker_Group::isWorkerWaitingForHouse.Get();
  const auto& assigned = Worker_Group::isWorkerAssignedToHouse.Get();
  // The house check needs both hooks. With either unset, waiting and assigned workers cannot be
  // told from the others and the check is skipped.
  if (waiting && assigned)
    for (const auto& h : workerGroup->Workers())
      if (const Worker* w = h.Get(); w && (waiting(w) || assigned(w))) return false;
  return true;
}

Worker_Group* King::GetIdleWorkerGroup(worker_group::Classes classes, bool isTemporaryIdlePositionUsable,
                                       bool isOnlyDinoWorkers) {
  const Idle_Position* area = Idle_Position::Instance.Get();
  // Without the idle area the registry is searched instead. A group with no idle set is then
  // treated like one at a fixed spot, and the bubble is required even of queued groups.
  if (!area) {
    std::erase_if(_workerGroups, [](const engine::Handle<Worker_Group>& h) { return !h; });
    for (const auto& h : _workerGroups) {
      Worker_Group* g = h.Get();
      if (!IsWorkerGroupAvailable(g, classes, isOnlyDinoWorkers, true)) continue;
      const King_Idle_Positions* set = g->IdlePositions();
      if (isTemporaryIdlePositionUsable || !set || !set->IsTemporary()) return g;
    }
    return nullptr;
  }
  // Groups at a centre spot are preferred; the temporary queue is tried only when the caller
  // allows it and no centre group is free.
  for (const auto& h : area->WorkerGroupsInCenterIdlePosition())
    if (Worker_Group* g = h.Get(); g && IsWorkerGroupAvailable(g, classes, isOnlyDinoWorkers, true)) return g;
  if (!isTemporaryIdlePositionUsable) return nullptr;
  // A queued group shows no bubble: it is not asked while it waits.
  for (const auto& h : area->WorkerGroupsInTemporaryIdlePosition())
    if (Worker_Group* g = h.Get(); g && IsWorkerGroupAvailable(g, classes, isOnlyDinoWorkers, false)) return g;
  return nullptr;
}

Worker_Group* King::GetWorkerGroupByWorkerUID(const std::string& uid) {
  std::erase_if(_workerGroups, [](const engine::Handle<Worker_Group>& h) { return !h; });
  for (const auto& h : _workerGroups) {
    // A group is known by its first worker alone, so the uid of a later member finds nothing. The
    // purge above has left only live handles, which is why they are used without a test.
    const Worker* first = h->FirstWorker();
    const Save_Workers::Data* record = first ? first->SaveData() : nullptr;
    if (record && record->uid == uid) return h.Get();
  }
  return nullptr;
}

Worker_Group* King::GetRandomWorkerGroup(worker_group::Classes classes, bool isCheckWorking, bool isWorking,
                                         bool isAnyClass) {
  std::erase_if(_workerGroups, [](const engine::Handle<Worker_Group>& h) { return !h; });
  std::vector<Worker_Group*> found;
  for (const auto& h : _workerGroups) {
    Worker_Group* g = h.Get();
    if (!isAnyClass && g->GetClasses() != classes) continue;
    if (isCheckWorking && isWorking && !g->IsCurrentWorkNotFinished()) continue;
    found.push_back(g);
  }
  // Stops before the draw, which needs at least one entry to choose from.
  if (found.empty()) return nullptr;
  return found[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(found.size())))];
}

namespace {
// The fallback for the two counts below when there is no save: members of the listed groups,
// temporary ones included. Extras are not told apart here.
int ListedMembers(const std::vector<engine::Handle<Worker_Group>>& groups) {
  int n = 0;
  for (const auto& h : groups)
    if (const Worker_Group* g = h.Get()) n += static_cast<int>(g->Workers().size());
  return n;
}
}  // namespace

int King::GetCurrentWorkersCountNotCountExtra() const {
  // The save decides when there is one, so a worker in the roster counts even before its unit
  // stands in the scene.
  Save* save = SaveStatic::Save();
  const Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
  return world ? world->save_Workers.GetWorkerCount() : ListedMembers(_workerGroups);
}

int King::GetCurrentWorkersCount() const {
  Save* save = SaveStatic::Save();
  const Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
  return world ? world->save_Workers.GetWorkerCountWithExtra() : ListedMembers(_workerGroups);
}

int King::GetHurtWorkerGroupCount() const {
  return static_cast<int>(std::count_if(_workerGroups.begin(), _workerGroups.end(),
                                        [](const auto& h) { return h && h->IsAnyWorkerHurt(); }));
}

bool King::IsAnyBuilderUpgradingTarget(const Object_Resources* target) const {
  if (!target) return false;
  // The target comes from the runner, which sets it when it offers an upgrade, so a request not
  // yet accepted counts as well.
  return std::any_of(_workerGroups.begin(), _workerGroups.end(), [&](const engine::Handle<Worker_Group>& h) {
    return h && h->GetClasses() == worker_group::Classes::Builder && h->TargetToUpgrade() == target;
  });
}

bool King::IsAnyBuilderUpgradingTarget(const Object_Resources* target, const Worker_Group* wg) const {
  if (!target || !wg) return false;
  return std::any_of(_workerGroups.begin(), _workerGroups.end(), [&](const engine::Handle<Worker_Group>& h) {
    // The asking group is left out, so its own target does not look taken to it.
    return h && h.Raw() != wg && h->GetClasses() == worker_group::Classes::Builder && h->TargetToUpgrade() == target;
  });
}

Worker_Group* King::FindGroupWithRoom(worker_group::Classes classes, bool isAdvanced, bool isHero,
                                      worker_group::SubClasses subClasses) const {
  const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  // Without settings a group is limited to one worker.
  const int maxWorkerPerGroup =
      holder && holder->GameSetting ? holder->GameSetting->gameSettingData.maxWorkerPerGroup : 1;
  const bool isDino = ClassChecker::IsDinoWorkers(classes);
  for (const auto& h : _workerGroups) {
    Worker_Group* group = h.Get();
    // A worker placed in a temporary group would go with it.
    if (!group || group->IsTemporaryGroup()) continue;
    // Class, hero and dino kind have to agree; for pets the sub-class has to agree as well, so two
    // kinds of pet do not share a group.
    if (group->GetPureClasses() != classes || group->IsHero() != isHero || group->IsDinoWorkers() != isDino) continue;
    if (classes == worker_group::Classes::Pet && group->_subClasses != subClasses) continue;
    // An advanced worker joins a group of its own tier.
    const Worker* first = group->FirstWorker();
    // An empty group has no tier yet and takes either.
    if (first && first->IsAdvanced() != isAdvanced) continue;
    if (!group->IsFull(maxWorkerPerGroup)) return group;
  }
  return nullptr;
}

std::string King::NextWorkerGroupName() const {
  Save* save = SaveStatic::Save();
  const Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
  // A name counts as taken if a live group carries it or a stamina record in the save still does.
  auto taken = [&](const std::string& name) {
    for (const auto& h : _workerGroups)
      if (const Worker_Group* g = h.Get(); g && g->gameObject().Name() == name) return true;
    if (world)
      for (const auto& d : world->stamina_Inventory.datas)
        if (d.workerGroupName == name) return true;
    return false;
  };
  // Counting the listed groups alone could give a name still held by a group or by the stamina
  // and replay record of a group gone since: the new group would take over that record.
  const auto listed = std::count_if(_workerGroups.begin(), _workerGroups.end(),
                                    [](const engine::Handle<Worker_Group>& h) { return bool(h); });
  // With three live groups the first try ends in 3; if that is taken, 4 follows, and so on. The
  // names in use are finite, so the loop ends.
  for (auto n = listed;; ++n) {
    std::string name = NEW_GROUP_NAME_PREFIX + std::to_string(n);
    if (!taken(name)) return name;
  }
}

Worker_Group* King::GetFreeSpaceWorkerGroup(worker_group::Classes classes, worker_group::SubClasses subClasses,
                                            const std::string& workerGroupName, bool isHero, bool isDinoWorkers,
                                            bool isPet, bool isAdvanced) {
  const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  const int maxWorkerPerGroup =
      holder && holder->GameSetting ? holder->GameSetting->gameSettingData.maxWorkerPerGroup : 1;
  // A restored worker goes back to the group its record names, so each group keeps its own
  // stamina and replay record whatever order the records come in.
  if (!workerGroupName.empty()) {
    // Temporary groups are passed over even when the name matches, since they do not last.
    Worker_Group* named = nullptr;
    for (const auto& h : _workerGroups)
      if (Worker_Group* g = h.Get(); g && !g->IsTemporaryGroup() && g->gameObject().Name() == workerGroupName) {
        named = g;
        break;
      }
    // The first worker of a saved group finds no such group yet: it is made under the saved name,
    // and the members after it join it.
    if (!named) return NewWorkerGroup(classes, isHero, subClasses, workerGroupName);
    // If the named group differs in class or hero status, or is full, the worker is placed like a
    // new one below. AddWorker then writes the name of the group it really got into its record.
    if (named->GetPureClasses() == classes && named->IsHero() == isHero && !named->IsFull(maxWorkerPerGroup))
      return named;
  }
  // Dino workers, pets and heroes do not look for room here and start a group of their own.
  if (!isDinoWorkers && !isPet && !isHero)
    if (Worker_Group* g = FindGroupWithRoom(classes, isAdvanced, isHero, subClasses)) return g;
  return NewWorkerGroup(classes, isHero, subClasses, NextWorkerGroupName());
}

Worker_Group* King::NewWorkerGroup(worker_group::Classes classes, bool isHero, worker_group::SubClasses subClasses,
                                   const std::string& name) {
  engine::GameObject* parent = toParentWorkerGroup.Get();
  // Without a template a bare object is made; the component checks below then add what the
  // template would have brought.
  engine::GameObject* object = workerGroupPrefab ? engine::TemplateLibrary::Instantiate(workerGroupPrefab.get(), parent)
                                                 : engine::GameObject::Create("Worker Group", parent);
  if (!object) return nullptr;
  object->SetName(name);
  object->transform().SetPosition(transform().Position());
  auto* group = object->GetComponent<Worker_Group>();
  if (!group) group = object->AddComponent<Worker_Group>();
  // Work, work holder and hover are put in place before Initialize, each taken from the object if
  // present and added if not.
  if (!group->_work)
    group->_work = object->GetComponent<Work>() ? object->GetComponent<Work>() : object->AddComponent<Work>();
  if (!group->_workerGroupWorkHolder) {
    auto* holder = object->GetComponent<Worker_Group_Work_Holder>();
    group->_workerGroupWorkHolder = holder ? holder : object->AddComponent<Worker_Group_Work_Holder>();
  }
  if (!group->_workerGroupHover) {
    auto* hover = object->GetComponent<Worker_Group_Hover>();
    group->_workerGroupHover = hover ? hover : object->AddComponent<Worker_Group_Hover>();
  }
  group->Initialize(classes, subClasses, isHero, ClassChecker::IsDinoWorkers(classes));
  // Listed before the idle spot is worked out, so a query made during that step already finds the
  // group.
  _workerGroups.emplace_back(group);
  // A group stands at its idle spot from the start: a centre set by the throne, where it asks for
  // its first request, or its own temporary set at the end of the queue.
  group->IdlePositionTypeCalculate();
  if (const King_Idle_Positions* idle = group->IdlePositions())
    object->transform().SetPosition(idle->transform().Position());
  return group;
}

void King::SetWorkerColorIndex(Worker* w, Worker_Group* wg) {
  if (!w || !wg || workerColorCodes.empty()) return;
  // AddWorker calls this after the worker has joined, so the list includes its own code. A member
  // without a record adds an empty string.
  std::vector<std::string> codes;
  for (const auto& h : wg->Workers())
    if (const Worker* member = h.Get()) {
      const Save_Workers::Data* record = member->SaveData();
      codes.push_back(record ? record->colorCode : std::string());
    }
  std::string chosen;
  // A single code means the worker is alone: it takes the first palette entry that differs from
  // its present code. With a palette of red and blue, a worker holding red gets blue. In a larger
  // group the choice is random and may repeat a colour.
  if (codes.size() == 1) {
    chosen = workerColorCodes.front();
    for (const auto& c : workerColorCodes)
      if (std::find(codes.begin(), codes.end(), c) == codes.end()) {
        chosen = c;
        break;
      }
  } else {
    chosen =
        workerColorCodes[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(workerColorCodes.size())))];
  }
  // A worker without a record has nowhere to keep the colour, so it has to get its record first.
  if (Save_Workers::Data* record = w->SaveData()) record->colorCode = chosen;
}

void King::UpdateWorkerCount() {
  Save* save = SaveStatic::Save();
  const Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
  const int count = world ? static_cast<int>(world->save_Workers.datas.size()) : 0;
  // A counter assigned to this king is preferred over the scene's own. The capacity event is
  // raised even when there is neither, because listeners depend on it and not on the display.
  Worker_Count* counter = worker_Count ? worker_Count.Get() : Worker_Count::Instance.Get();
  if (counter) counter->UpdateWorkerCount(std::to_string(count));
  onWorkerCapacityChange.Raise();
}

void King::ReadyFeature(int unlockType) {
  const std::string_view key = Unlock_List::KeyOf(static_cast<Unlock_List::UnlockType>(unlockType));
  // A type without a key is ignored instead of being announced under an empty name.
  if (!key.empty()) Dailyman_Controller::ReadyToUnlock(std::string(key));
}

// ---- workers ----

namespace {

bool IsKnownWorker(worker_group::Classes classes, worker_group::SubClasses subClasses) {
  // A number from a save that matches no enum entry has an empty name. Null and AnyDino are
  // refused separately, as they do not stand for one kind of worker.
  return !engine::json::EnumToName(classes).empty() && !engine::json::EnumToName(subClasses).empty() &&
         classes != worker_group::Classes::Null && classes != worker_group::Classes::AnyDino;
}

}  // namespace

// Makes a worker, new when saved is null and restored otherwise. The group comes first, then the
// unit, its membership and its save record, and the look and count last. Membership has to precede
// the record because the colour choice reads the group, and the record has to precede the buffs,
// which are read from it. Null means that nobody was added, and callers use that to keep a gift or
// purchase for later.
Worker* King::AddWorker(worker_group::Classes classes, const Save_Workers::Data* saved, bool isShowThumbsUpEmoji,
                        bool isExtra, Worker* workerToReplace, bool isFocus, bool isAdvanced, glm::vec3 spawnPosition,
                        float thumbsUpDelay, float initializeDelay, bool isHero, worker_group::SubClasses subClasses,
                        bool isAddToDelayList) {
  // The hired visitor gives way to a fresh unit. It is removed only if it is still in the newcomer
  // list, so another worker passed by mistake is left standing.
  if (workerToReplace) {
    for (auto it = _newComerWorkers.begin(); it != _newComerWorkers.end(); ++it)
      if (it->Get() == workerToReplace) {
        _newComerWorkers.erase(it);
        Destroy(&workerToReplace->gameObject());
        break;
      }
  }
  // A worker recorded as gone stays in the save and is not brought back into the scene.
  if (saved && saved->isGone) return nullptr;
  if (saved) {
    // The record decides tier and sub-class over the arguments. Hero status is kept if either of
    // the two says so.
    isAdvanced = saved->isAdvanced;
    isHero = isHero || saved->isHero;
    subClasses = saved->subClasses;
  }
  if (!IsKnownWorker(classes, subClasses)) {
    // Left in the save untouched, so a later version that knows the class gets it back.
    engine::Log::Warning("worker " + (saved ? saved->uid : std::string("(new)")) + " of class " +
                         std::to_string(static_cast<int>(classes)) + " and sub-class " +
                         std::to_string(static_cast<int>(subClasses)) + " is not known: skipped");
    return nullptr;
  }
  const bool isPet = classes == worker_group::Classes::Pet;
  Worker_Group* group = GetFreeSpaceWorkerGroup(classes, subClasses, saved ? saved->workerGroupName : std::string(),
                                                isHero, ClassChecker::IsDinoWorkers(classes), isPet, isAdvanced);
  if (!group) return nullptr;

  // Feature readying for the kind of worker.
  const bool isCasterTemplate =
      classes == worker_group::Classes::BuffCaster &&
      (ClassChecker::IsBuffCasterSpeed(subClasses) || ClassChecker::IsBuffCasterDamage(subClasses));
  // At most one feature is readied for a worker, with advanced checked before hero. The pet and
  // dino kinds are readied only for a worker without an initialize delay.
  if (isAdvanced && !isPet && !ClassChecker::IsDinoWorkers(classes) && !isCasterTemplate) {
    ReadyFeature(static_cast<int>(Unlock_List::UnlockType::AdvancedWorkers));
  } else if (isHero && !isPet && !ClassChecker::IsDinoWorkers(classes)) {
    ReadyFeature(static_cast<int>(Unlock_List::UnlockType::HeroWorkers));
  } else if (initializeDelay <= 0.0f && ClassChecker::IsPetNonDino(classes, subClasses)) {
    ReadyFeature(static_cast<int>(Unlock_List::UnlockType::Pet));
  } else if (initializeDelay <= 0.0f && ClassChecker::IsBabyDino(classes, subClasses)) {
    ReadyFeature(static_cast<int>(Unlock_List::UnlockType::BabyDino));
  } else if (initializeDelay <= 0.0f && ClassChecker::IsDinoWorkers(classes)) {
    ReadyFeature(static_cast<int>(Unlock_List::UnlockType::DinoWorkers));
  }

  Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  Unit_Templates::RegisterTemplates();
  const engine::Template unitTemplate{Unit_Templates::WORKER_TEMPLATE, nullptr};
  engine::GameObject* object = engine::TemplateLibrary::Instantiate(&unitTemplate, &group->gameObject());
  if (!object) return nullptr;
  // A squared length under 1e-10 means within 0.00001 of the origin. Such a position is taken as
  // not given, and the worker starts at its group.
  const bool atOrigin = glm::dot(spawnPosition, spawnPosition) < 1e-10f;
  object->transform().SetPosition(atOrigin ? group->transform().Position() : spawnPosition);
  Worker* worker = object->GetComponent<Worker>();
  if (!worker) worker = object->AddComponent<Worker>();

  const Worker_Data* data =
      holder && holder->GameDatabase ? holder->GameDatabase->GetWorkerByType(classes, subClasses) : nullptr;
  const float speed = holder && holder->GameSetting
                          ? holder->GameSetting->gameSettingData.GetRandomWorkerMovementSpeed()
                          : Object_Movement::MINIMUM_MOVEMENT_SPEED;
  worker->Initialize(data, classes, speed, group, subClasses, initializeDelay, nullptr);
  if (ClassChecker::IsHunterPrefabUsing(classes)) GiveFightingBody(*worker, classes, subClasses);
  worker->isWanderingWorker = false;
  // Joins before the stamina and colour steps, both of which look at the group's members.
  group->AddWorkerToGroup(worker);
  InitializeGroupStamina(*group, saved == nullptr);
  if (saved)
    worker->ObjectBuff()->AddMovementSpeedBuff(Object_Buff::BuffType::System, SAVED_WORKER_MOVE_BONUS,
                                               SAVED_WORKER_MOVE_BONUS_SECONDS, true, false, false);

  Save* save = SaveStatic::Save();
  Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
  if (saved) {
    worker->SaveData(*saved);
  } else if (world) {
    // One above the highest number in use, so no uid repeats one still in the roster.
    const std::string number = std::to_string(world->save_Workers.GetWorkerCountForNewWorkerUID());
    Save_Workers::Data& record = world->save_Workers.AddWorker(classes, number, group->gameObject().Name(), isExtra, "",
                                                               isAdvanced, isHero, subClasses);
    worker->SaveData(record);
    SetWorkerColorIndex(worker, group);
    const Scriptable_Object_Holder* data = DataHolder::Data();
    // Checked for new workers only, after the record above has been added, so the worker being
    // hired counts towards the threshold.
    if (data && data->GameSetting &&
        world->save_Workers.GetWorkerCount() >= data->GameSetting->gameSettingData.workerCountNeedToShowIAPShopButton)
      ReadyFeature(static_cast<int>(Unlock_List::UnlockType::Iap));
  } else {
    // Without a world in the save, the worker carries a record of its own with a running number:
    // WORKER_1, WORKER_2 and so on. Colour and overlay then work as usual.
    Save_Workers::Data record;
    record.uid = "WORKER_" + std::to_string(++_unsavedWorkerCount);
    record.worker_Group_Type = classes;
    record.subClasses = subClasses;
    record.isAdvanced = isAdvanced;
    record.isHero = isHero;
    record.isExtra = isExtra;
    worker->SaveData(record);
    SetWorkerColorIndex(worker, group);
  }
  if (Save_Workers::Data* record = worker->SaveData()) {
    // Written for restored workers too, because the group they got can differ from the one their
    // record named.
    record->workerGroupName = group->gameObject().Name();
    if (worker->_overlayClasses) worker->_overlayClasses->RandomOverlayClasses(classes, *record);
  }
  worker->SetupAnimator(nullptr);
  if (const Save_Workers::Data* record = worker->SaveData()) object->SetName(record->uid);
  SetUpAddedWorker(*worker, saved != nullptr, isShowThumbsUpEmoji, thumbsUpDelay);
  if (Camera_Follow_Target* follow = Camera_Follow_Target::Instance.Get(); follow && isFocus)
    follow->Follow(&worker->gameObject(), true, true);
  // An idle group takes the worker home with it; a group at work puts it to work.
  const Worker_Group_Work_Holder* work = group->WorkerGroupWorkHolder();
  const bool isHolderEmpty = !work || (work->Beasts().empty() && work->Resources().empty());
  // A group with a hurt member takes the first path even while it has work, so that healing can be
  // considered.
  if ((group->IsJobDone() && isHolderEmpty) || group->IsAnyWorkerHurt())
    group->CheckIsReadyToOrder(false, true, worker);
  else
    group->AssignIdleWorkerToHelpOther(worker);
  UpdateWorkerCount();
  if (isAddToDelayList) {
    // Workers back from a fight stay hidden in this list until AutoBattlerUsedUnitRespawn shows
    // them one at a time.
    _delayListWorkers.emplace_back(worker);
    King_Spawn_From_Save::SetWorkerShown(*worker, false);
  }
  return worker;
}

void King::GiveFightingBody(Worker& worker, worker_group::Classes classes, worker_group::SubClasses subClasses) {
  const Scriptable_Object_Holder* holder = DataHolder::Data();
  const Game_Database* db = holder ? holder->GameDatabase.get() : nullptr;
  const Beast_Data* style = nullptr;
  // The style stays null for other classes and for dino fighters of another sub-class.
  if (db && classes == worker_group::Classes::DinoFighter) {
    if (subClasses == worker_group::SubClasses::PetDinoStyle2) style = &db->dinoFighterStyle2Data;
    if (subClasses == worker_group::SubClasses::PetDinoStyle3) style = &db->dinoFighterStyle3Data;
  }
  if (giveFightingBody.Get()) giveFightingBody.Get()(worker, style, true);
}

void King::SetUpAddedWorker(Worker& worker, bool isFromSave, bool isShowThumbsUpEmoji, float thumbsUpDelay) {
  // The caster buffs live in the saved record, which moves as the save's list grows: the effects
  // find it again by the worker each time.
  engine::Handle<Worker> self(&worker);
  worker.ObjectBuff()->SetWorkerBuffsInventorySource([self]() -> WorkerBuffsInventory* {
    Save_Workers::Data* record = self ? self->SaveData() : nullptr;
    return record ? &record->workerBuffsInventory : nullptr;
  });
  if (Worker_Hurt* hurt = worker.WorkerHurt()) hurt->Initialize(&worker);
  if (isShowThumbsUpEmoji) {
    Worker_Tick* tick = worker.worker_Tick ? worker.worker_Tick.Get() : worker.gameObject().GetComponent<Worker_Tick>();
    if (tick) tick->Show(thumbsUpDelay);
  }
  // No statue buffs the class yet; the caster's visual shows while a saved caster buff lasts.
  if (Save_Workers::Data* record = worker.SaveData()) record->workerBuffsInventory.Setup(&worker);
  worker.isStatueBuffActive = false;
  worker.isBuffCasterVisualActive = worker.IsBuffCasterBuffed(WorkerBuffsInventory::BuffType::None);
  const Scriptable_Object_Holder* tuning = Scriptable_Object_Holder::Instance.Get();
  const GameSettingData* settingData = tuning && tuning->GameSetting ? &tuning->GameSetting->gameSettingData : nullptr;
  // Both the statue's look and the caster's (which re-applies the saved caster buffs).
  for (const auto& component : worker.gameObject().Components())
    if (auto* visual = dynamic_cast<WorkerStatueBuff*>(component.get())) visual->Initialize(settingData);
  // The worker reveals the fog once its first walk ends; one from the save reveals it at once.
  // A new worker leaves a trail on its way there.
  if (!isFromSave)
    Fog_Of_War_Temporary_Revealer_Ultilities::TurnOn(&worker.gameObject(), true, NEW_WORKER_REVEAL_SCALE, false);
  if (Object_Movement* movement = worker.ObjectMovement()) {
    movement->SetFogOfWarRevealerWhenDoneMoving(worker.gameObject().GetComponent<Fog_Of_War_Revealer>());
    // A restored worker has no first walk to wait for, so the check is made at once; a new one is
    // left to finish its way.
    if (isFromSave) movement->CheckFogOfWarRevealerWhenDoneMoving();
  }
}

void King::InitializeGroupStamina(Worker_Group& group, bool isAddNewWorker) {
  auto* stamina = group.gameObject().GetComponent<Stamina>();
  // A group without the component simply has no stamina to set up.
  if (!stamina) return;
  stamina->Initialize(isAddNewWorker);
  // Both rows follow the record; the members' tiredness stays as saved until the group next
  // spends or rests.
  const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  // The rows are refreshed only from an existing record; without one there is no fill amount to
  // show.
  if (holder && holder->GameDatabase && stamina->HasSaveData())
    group.RefreshStaminaData(holder->GameDatabase->StaminaList(), stamina->GetStaminaLeftFillAmount());
  group.RefreshWorkerColor();
}

Worker_Group* King::NewTemporaryGroup(const std::string& name) {
  // Unlike NewWorkerGroup, this neither initializes the group nor gives it an idle spot. It is
  // named, placed at the throne and listed, so queries can meet it before it has members.
  Worker_Group_Templates::RegisterTemplates();
  // Used when this king's own template pointer is empty, so a split does not depend on it.
  const engine::Template fallback{Worker_Group_Templates::WORKER_GROUP_TEMPLATE, nullptr};
  const engine::Template* prefab = workerGroupPrefab ? workerGroupPrefab.get() : &fallback;
  engine::GameObject* object = engine::TemplateLibrary::Instantiate(prefab, toParentWorkerGroup.Get());
  if (!object) return nullptr;
  object->SetName(name);
  object->transform().SetPosition(transform().Position());
  auto* group = object->GetComponent<Worker_Group>();
  if (!group) group = object->AddComponent<Worker_Group>();
  _workerGroups.emplace_back(group);
  return group;
}

void King::RemoveWorkerGroup(const Worker_Group* group) {
  // Also drops handles whose group is already gone. The group's object is left alone; callers that
  // want it gone destroy it themselves.
  std::erase_if(_workerGroups, [&](const engine::Handle<Worker_Group>& h) { return !h || h.Raw() == group; });
}

void King::IAPRewardHelper() {
  Save* save = SaveStatic::Save();
  Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
  if (!world) return;
  const King_Wandering_Worker_Positions* spots = king_Wandering_Worker_Positions.Get();
  // Walks from the back so that erasing entry i does not move the ones still to come: three
  // purchases are handled as 2, 1, 0, and an empty list ends the loop at once.
  for (std::size_t i = world->iapWorkersToSpawn.size(); i-- > 0;) {
    const worker_group::Classes classes = world->iapWorkersToSpawn[i];
    glm::vec3 at = transform().Position();
    if (spots) at = spots->GetPositionByIndex(-1).value_or(spots->GetRandomPosition());
    // The entry goes only once its worker exists: a purchase is never dropped.
    if (!AddWorker(classes, nullptr, true, true, nullptr, false, false, at, 0.0f, 0.0f, false,
                   worker_group::SubClasses::None, false))
      continue;
    // Fetched again because AddWorker has changed the save in between.
    world = save->GetWorldData(-1);
    world->iapWorkersToSpawn.erase(world->iapWorkersToSpawn.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

// Makes an explorer directly, without a step, a puff or a bubble. A null parent puts it under the
// king, and the explorer holder lists it when there is one.
Worker* King::AddExplorer(engine::GameObject* parent, glm::vec3 particlePosition) {
  Unit_Templates::RegisterTemplates();
  const engine::Template unitTemplate{Unit_Templates::WORKER_TEMPLATE, nullptr};
  engine::GameObject* object = engine::TemplateLibrary::Instantiate(&unitTemplate, parent ? parent : &gameObject());
  if (!object) return nullptr;
  object->transform().SetPosition(particlePosition);
  Worker* worker = object->GetComponent<Worker>();
  if (!worker) worker = object->AddComponent<Worker>();
  Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  const Worker_Data* data =
      holder && holder->GameDatabase
          ? holder->GameDatabase->GetWorkerByType(worker_group::Classes::Explorer, worker_group::SubClasses::None)
          : nullptr;
  const float speed = holder && holder->GameSetting
                          ? holder->GameSetting->gameSettingData.GetRandomWorkerMovementSpeed()
                          : Object_Movement::MINIMUM_MOVEMENT_SPEED;
  worker->Initialize(data, worker_group::Classes::Explorer, speed, nullptr, worker_group::SubClasses::None, 0.0f,
                     nullptr);
  object->SetName("Explorer Worker");
  if (King_Explorer_Worker_Holder* explorers = king_Explorer_Worker_Holder.Get())
    explorers->_workers.emplace_back(worker);
  return worker;
}

// ---- workers back from a fight ----

void King::RunAutoBattlerUsedUnitRespawnFlow(bool isFromBuyIap) {
  // A second call replaces the running flow, so two routines do not empty the same list.
  if (_respawnRoutine) StopRoutine(_respawnRoutine);
  _respawnRoutine = StartRoutine(AutoBattlerUsedUnitRespawn(isFromBuyIap));
}

engine::Routine King::AutoBattlerUsedUnitRespawn(bool isFromBuyIap) {
  co_await engine::WaitFrame{};
  // The gathering point is chosen in layers: the opponent's place after a fight, else a random
  // spot, else the default. The dungeon and boss flags override that, and the boss wins if both
  // are set.
  glm::vec3 gather = SettingConst::DefaultErrorPosition();
  if (!isFromBuyIap && AutoBattler_Launch::opponentData.Get().has_value()) {
    gather = AutoBattler_Launch::opponentData.Get()->standPosition;
  } else if (auto p = CalculateDistance::GetBasicRandomPosition()) {
    gather = *p;
  }
  if (isRespawnAtDungeon) gather = AutoBattler_Launch::dungeonPosition.Get();
  if (isRespawnAtBoss) gather = AutoBattler_Launch::bossPosition.Get();

  // Remembers where each worker stood before it is moved, under the same index as in the delay
  // list. Empty handles leave their slot unused.
  std::vector<glm::vec3> oldPositions(_delayListWorkers.size());
  for (std::size_t i = 0; i < _delayListWorkers.size(); ++i) {
    Worker* w = _delayListWorkers[i].Get();
    if (!w) continue;
    King_Spawn_From_Save::SetWorkerShown(*w, false);
    oldPositions[i] = w->transform().Position();
    w->AboutToRespawnFromAutoBattler();
    if (isFromBuyIap) w->StopAllWork();
    // A walk still under way (a group re-asking sends its members home) would pull the worker
    // back from the gathering point the next frame.
    if (Object_Movement* movement = w->ObjectMovement()) movement->ForceStopMoving();
    w->InstantSpawn(gather);
  }
  co_await engine::WaitFrame{};
  bool isFirst = true;
  // Goes from the back so that each erase leaves the lower indexes in step with oldPositions.
  for (std::size_t i = _delayListWorkers.size(); i-- > 0;) {
    Worker* w = _delayListWorkers[i].Get();
    if (!w) {
      _delayListWorkers.erase(_delayListWorkers.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (auto* puff = State_Change_Particle_Pooling::Instance.Get()) puff->Spawn(w->transform().Position(), 1.0f);
    King_Spawn_From_Save::SetWorkerShown(*w, true);
    // Sends the worker back to its remembered place and work. One added to the list after the
    // positions were taken lies past their end and uses the place where it stands.
    w->ForceResumeLastWork(i < oldPositions.size() ? oldPositions[i] : w->transform().Position(), isFromBuyIap);
    if (isFirst) {
      isFirst = false;
      Camera_Follow_Target* follow = Camera_Follow_Target::Instance.Get();
      Save* save = SaveStatic::Save();
      // The camera goes to the first worker shown, unless the king has announcements queued, as
      // his speech needs the camera himself.
      if (follow && (!save || save->dailyman_Text_Inventory.datas.empty()))
        follow->Follow(&w->gameObject(), false, true);
    }
    _delayListWorkers.erase(_delayListWorkers.begin() + static_cast<std::ptrdiff_t>(i));
    // Spaces the workers out. The wait also follows the last one, so the flag below is cleared
    // only after it.
    float timer = COOLDOWN_PER_USED_UNIT_SPAWN;
    for (;;) {
      timer = TimerUpdate::Update(timer, 1.0f);
      if (timer <= 0.0f) break;
      co_await engine::WaitFrame{};
    }
  }
  isRespawnAtDungeon = false;
}

}  // namespace thornveil
