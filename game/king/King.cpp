#include "game/king/King.hpp"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "engine/assets/TemplateLibrary.hpp"
#include "game/beasts/Beast.hpp"
#include "game/beasts/Beast_Data.hpp"
#include "game/beasts/Beast_Respawn.hpp"
#include "game/king/Request_Panel.hpp"
#include "game/world/CalculateDistance.hpp"
#include "game/world/Object_Resources_Invisible_Built.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/king/Worker_Group_Templates.hpp"
#include "game/units/ClassChecker.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/Unit_Templates.hpp"
#include "game/units/Work.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_Group_Hover.hpp"
#include "game/units/Worker_Group_Work_Holder.hpp"

#include "game/data/Game_Database.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/units/OverlayClasses.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Clean_Detector.hpp"
#include "game/world/Object_Resources_Group.hpp"
#include "game/world/StumpController.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

engine::InstanceSlot<King> King::Instance;

King::King() {
  Instance.Claim(this);
  Worker_Group_Templates::RegisterTemplates();
  workerGroupPrefab =
      std::make_shared<engine::Template>(engine::Template{Worker_Group_Templates::WORKER_GROUP_TEMPLATE, nullptr});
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
        OnOrderToHeal(group, houses, isUpgrading, isCleaning, upgradeToTier, farmTier, isHealing,
                      isAutomaticAfterClean, after, eta, isFromLogin);
      });
  _orderSubscriptions += Request_Panel::onOrderOnBeasts.Subscribe(
      [this](Worker_Group* group, const BeastList& beasts, float eta) { OnOrderOnBeast(group, beasts, eta); });
  _orderSubscriptions += Object_Resources::onResourceSync().Subscribe([this](Object_Resources* node) {
    OnResourceSync(node);
  });
}

namespace {
using Handles = std::vector<engine::Handle<Object_Resources>>;

Handles ToHandles(const King::NodeList& nodes) {
  Handles out;
  out.reserve(nodes.size());
  for (Object_Resources* n : nodes) out.emplace_back(n);
  return out;
}

bool IsHolding(const King::NodeList& holding, const Object_Resources* node) {
  return std::find(holding.begin(), holding.end(), node) != holding.end();
}

// Strictly nearer replaces, so a tie keeps the earlier entry.
template <class T, class Pass>
T* Nearest(const std::vector<engine::Handle<T>>& list, glm::vec3 from, Pass pass) {
  T* best = nullptr;
  float bestDistance = 0.0f;
  for (const auto& h : list) {
    T* item = h.Get();
    if (!item || !pass(item)) continue;
    const float d = glm::distance(item->transform().Position(), from);
    if (!best || d < bestDistance) {
      best = item;
      bestDistance = d;
    }
  }
  return best;
}

bool IsBeastAvailable(const Beast* beast, int lv) {
  return beast && !beast->IsDead() && !beast->IsMarked() && !beast->isUseInCutscene && beast->beast_Data &&
         beast->beast_Data->level == lv;
}
}  // namespace

// ---- orders ----

void King::OnOrderOnResource(Worker_Group* group, const NodeList& resources, bool isUpgrading, bool isCleaning,
                             int upgradeToTier, int farmTier, bool isHealing, bool isAutomaticAfterClean,
                             const NodeList& resourcesAfterCleaned, float eta, bool isFromLogin) {
  if (!group) return;
  const worker_group::Classes classes = group->GetClasses();
  if (isAutomaticAfterClean) {
    Save* save = SaveStatic::Save();
    Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
    if (world)
      for (Object_Resources* node : resourcesAfterCleaned)
        if (node && !world->save_Damaged_Resources.GetData(node->UID()))
          world->save_Damaged_Resources.StoreDamagedResources(node->UID(), node->Damage(), node->CleaningDamage(),
                                                              false);
    for (Object_Resources* node : resources) {
      if (!node || node->IsCleaned()) continue;
      group->AddQueueList(classes, ToHandles(resources), isUpgrading, isCleaning, upgradeToTier, farmTier, isHealing,
                          false, eta, isFromLogin);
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
      if (!record.resAfterClean.empty() && world && group->GetWork()) {
        const Worker* first = group->FirstWorker();
        const Save_Workers::Data* saved = first ? first->SaveData() : nullptr;
        world->save_Work_Lists.AddComplicateWork(group->GetWork()->_workData, record.resAfterClean.front().Get(), eta,
                                                 saved ? saved->uid : std::string());
      }
      return;
    }
    group->AddQueueList(classes, ToHandles(resourcesAfterCleaned), false, false, -1, farmTier, false, false, eta,
                        isFromLogin);
    return;
  }
  Object_Resources* first = resources.empty() ? nullptr : resources.front();
  if (first) {
    const Object_Resources_Invisible_Built* invisible = first->object_Resources_Invisible_Built.Get();
    if (Object_Resources_Group* target = invisible ? invisible->TargetGroup() : nullptr) {
      target->LastWorkerGroup(group);
    } else if (Object_Resources_Group* farm = first->_resourceGroup.Get(); farm && farm->IsUseSameTier()) {
      farm->LastWorkerGroup(group);
      group->AddQueueList(classes, farm->Resources(), false, false, -1, farmTier, isHealing, false, eta, isFromLogin);
      return;
    }
  }
  group->AddQueueList(classes, ToHandles(resources), isUpgrading, isCleaning, upgradeToTier, farmTier, isHealing, false,
                      eta, isFromLogin);
}

void King::OnOrderOnBeast(Worker_Group* group, const BeastList& beasts, float eta) {
  if (!group) return;
  std::vector<engine::Handle<Beast>> list;
  for (Beast* b : beasts) list.emplace_back(b);
  group->AddQueueList(group->GetClasses(), &list, false, eta);
}

void King::OnOrderToHeal(Worker_Group* group, const NodeList& houses, bool, bool, int, int, bool, bool,
                         const NodeList&, float, bool) {
  if (!group) return;
  if (group->IsTemporaryGroup()) {
    group->AddQueueListHealing(group->GetClasses(), ToHandles(houses), false);
    return;
  }
  group->SeperateRestWorker(houses);
}

// ---- registries ----

void King::OnResourceSync(Object_Resources* node) {
  if (!node) return;
  if (IsWorkerTypeCutter(node->worker_Group_Type)) {
    if (node->IsCannotBeAttack() || (node->IsDead() && node->IsCleaned())) return;
    _cutterResources.emplace_back(node);
  } else if (node->building_Built) {
    _buildings.emplace_back(node);
  }
}

void King::OnBeastSync(Beast* beast) {
  if (!beast) return;
  for (const auto& h : _beasts)
    if (h.Raw() == beast && h) return;
  _beasts.emplace_back(beast);
}

// ---- target queries ----

bool King::IsWorkerTypeCutter(worker_group::Classes type) { return static_cast<int>(type) < 3; }

bool King::IsHadAvailableStone(worker_group::Classes type, bool, int) const {
  for (const auto& h : _cutterResources) {
    const Object_Resources* n = h.Get();
    if (n && !n->portal && !n->IsMarked() && !n->IsMarble() && n->worker_Group_Type == type && !n->IsDead())
      return true;
  }
  if (IsWorkerTypeCutter(type)) onNeedMoreZone().Raise();
  return false;
}

bool King::IsHadAvailableMarble(worker_group::Classes type, bool, int) const {
  for (const auto& h : _cutterResources) {
    const Object_Resources* n = h.Get();
    if (n && !n->portal && !n->IsMarked() && n->IsMarble() && n->worker_Group_Type == type && !n->IsDead())
      return true;
  }
  if (IsWorkerTypeCutter(type)) onNeedMoreZone().Raise();
  return false;
}

bool King::IsHadAvailableCutterResource(worker_group::Classes type) const {
  for (const auto& h : _cutterResources) {
    const Object_Resources* n = h.Get();
    if (n && !n->portal && !n->IsMarked() && !n->IsCannotBeAttack() && n->worker_Group_Type == type && !n->IsDead())
      return true;
  }
  onNeedMoreZone().Raise();
  return false;
}

bool King::IsResourcesPassCondition(const Object_Resources* res, bool isMarble) {
  return res && !res->IsDead() && !res->IsMarked() && res->IsMarble() == isMarble && !res->portal;
}

Object_Resources* King::GetNearestResource(worker_group::Classes workerClass, const NodeList& holdingResources,
                                           bool isMarble) const {
  const glm::vec3 from = transform().Position();
  if (IsWorkerTypeCutter(workerClass))
    if (const auto& priority = getPriorityTargetForCutterClasses.Get())
      if (Object_Resources* site = priority())
        if (const Object_Resources_Clean_Detector* clean = site->object_Resources_Clean_Detector.Get()) {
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
          while (static_cast<int>(found.size()) < count) {
            Object_Resources* best = Nearest(stumps, from, [&](Object_Resources* n) {
              return n->worker_Group_Type == workerClass && IsResourcesPassCondition(n, false) &&
                     !IsHolding(found, n);
            });
            if (!best) break;
            if (isMarble) return found;
            found.push_back(best);
          }
        }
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
  const std::size_t take = std::min(candidates.size(), static_cast<std::size_t>(count) - found.size());
  std::partial_sort(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(take), candidates.end(),
                    [](const Candidate& a, const Candidate& b) {
                      return a.distance < b.distance || (a.distance == b.distance && a.index < b.index);
                    });
  for (std::size_t i = 0; i < take; ++i) found.push_back(candidates[i].node);
  return found;
}

bool King::IsStumpPassCondition(const Object_Resources* res) {
  return res && !res->IsCleaned() && res->IsDead() && !res->IsMarked();
}

Object_Resources* King::GetNearestStump(const NodeList* holdingResources) const {
  static const NodeList none;
  const NodeList& holding = holdingResources ? *holdingResources : none;
  const glm::vec3 from = transform().Position();
  auto pass = [&](Object_Resources* n) { return !IsHolding(holding, n) && IsStumpPassCondition(n); };
  if (const auto& priority = getPriorityTargetForCutterClasses.Get())
    if (Object_Resources* site = priority())
      if (const Object_Resources_Clean_Detector* clean = site->object_Resources_Clean_Detector.Get()) {
        Handles stumps;
        for (Object_Resources* n : clean->GetAllUncleanStump()) stumps.emplace_back(n);
        if (Object_Resources* best = Nearest(stumps, from, pass)) return best;
      }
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

int King::GetBeastCount(const std::string& uid) const {
  return static_cast<int>(std::count_if(_beasts.begin(), _beasts.end(), [&](const engine::Handle<Beast>& h) {
    const Beast* b = h.Get();
    return b && b->beast_Data && b->beast_Data->uid == uid;
  }));
}

bool King::IsHadAvailableBeast(int lv) const { return GetAvailableBeastCount(lv) > 0; }

int King::GetAvailableBeastCount(int lv) const {
  return static_cast<int>(std::count_if(_beasts.begin(), _beasts.end(),
                                        [&](const engine::Handle<Beast>& h) { return IsBeastAvailable(h.Get(), lv); }));
}

Beast* King::GetNearestBeast(int lv, const BeastList& holdingBeasts) const {
  return Nearest(_beasts, transform().Position(), [&](Beast* b) {
    return IsBeastAvailable(b, lv) && std::find(holdingBeasts.begin(), holdingBeasts.end(), b) == holdingBeasts.end();
  });
}

void King::CheckToRespawnBeast(int lv) {
  if (GetAvailableBeastCount(lv) > RESPAWN_AVAILABLE_LIMIT) return;
  int count = 0;
  // A copy: a beast brought back may be registered again by its spawn.
  const std::vector<engine::Handle<Beast>> list = _beasts;
  for (const auto& h : list) {
    if (count >= RESPAWN_PER_CALL) break;
    Beast* b = h.Get();
    if (!b || !b->IsDead() || b->IsMarked() || b->isUseInCutscene || !b->beast_Data || b->beast_Data->level != lv)
      continue;
    Beast_Respawn* respawn = b->beast_Respawn.Get();
    if (!respawn || !respawn->IsReadyToRespawn()) continue;
    std::optional<glm::vec3> at;
    if (const auto& spawn = getBeastSpawnPoint.Get()) at = spawn(lv);
    if (!at) {
      Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
      const float farthest = holder ? holder->FarestDistance() : 0.0f;
      at = CalculateDistance::GetRandomPosition(12.0f, farthest, 3);
    }
    respawn->RespawnNoTimer(at.value_or(glm::vec3(0.0f)), false);
    ++count;
  }
}

bool King::IsStillHadFarm() const {
  const World_Controller* world = World_Controller::Instance.Get();
  if (!world) return false;
  for (const auto& handle : world->Farms()) {
    const Object_Resources* farm = handle.Get();
    if (!farm) continue;
    const Object_Resources_Group* group = farm->_resourceGroup.Get();
    const Object_Resources_Clean_Detector* clean = farm->object_Resources_Clean_Detector.Get();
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
    const int index = fromEnd < 0 ? 0 : count - fromEnd;
    if (index < 0 || index >= count) return CurrencyType::None;
    const Resources_Drop_Data* drop =
        holder->GameDatabase->GetResourcesDrop(states->resource_State_Datas[static_cast<std::size_t>(index)].dropResourceUID);
    return drop ? drop->currency_Type : CurrencyType::None;
  };
  for (const auto& node : _cutterResources)
    if (node && node->UID() == uid) return currencyOf(*node, -1);
  if (const World_Controller* world = World_Controller::Instance.Get())
    for (const auto& farm : world->Farms()) {
      const Object_Resources_Group* group = farm ? farm->_resourceGroup.Get() : nullptr;
      if (!group) continue;
      for (const auto& plot : group->Resources())
        if (plot && plot->UID() == uid) return currencyOf(*plot, 2);
    }
  return CurrencyType::None;
}

// ---- hiring ----

Worker_Group* King::FindGroupWithRoom(worker_group::Classes classes, bool isAdvanced, bool isHero,
                                      worker_group::SubClasses subClasses) const {
  const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  const int maxWorkerPerGroup =
      holder && holder->GameSetting ? holder->GameSetting->gameSettingData.maxWorkerPerGroup : 1;
  const bool isDino = ClassChecker::IsDinoWorkers(classes);
  for (const auto& h : _workerGroups) {
    Worker_Group* group = h.Get();
    if (!group || group->IsTemporaryGroup()) continue;
    if (group->GetPureClasses() != classes || group->IsHero() != isHero || group->IsDinoWorkers() != isDino) continue;
    if (classes == worker_group::Classes::Pet && group->_subClasses != subClasses) continue;
    // An advanced worker joins a group of its own tier.
    const Worker* first = group->FirstWorker();
    if (first && first->IsAdvanced() != isAdvanced) continue;
    if (!group->IsFull(maxWorkerPerGroup)) return group;
  }
  return nullptr;
}

Worker_Group* King::NewWorkerGroup(worker_group::Classes classes, bool isHero, worker_group::SubClasses subClasses) {
  engine::GameObject* parent = toParentWorkerGroup.Get();
  engine::GameObject* object = workerGroupPrefab ? engine::TemplateLibrary::Instantiate(workerGroupPrefab.get(), parent)
                                                 : engine::GameObject::Create("Worker Group", parent);
  char name[64];
  std::snprintf(name, sizeof name, "Worker Group %d", ++_workerGroupCount);
  object->SetName(name);
  object->transform().SetPosition(transform().Position());
  auto* group = object->GetComponent<Worker_Group>();
  if (!group) group = object->AddComponent<Worker_Group>();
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
  _workerGroups.emplace_back(group);
  return group;
}

Worker* King::AddWorker(worker_group::Classes classes, const Save_Workers::Data* saved, bool /*isShowThumbsUpEmoji*/,
                        bool isExtra, Worker* /*workerToReplace*/, bool /*isFocus*/, bool isAdvanced,
                        glm::vec3 spawnPosition, float /*thumbsUpDelay*/, float initializeDelay, bool isHero,
                        worker_group::SubClasses subClasses, bool /*isAddToDelayList*/) {
  if (saved && saved->isGone) return nullptr;
  if (saved) {
    isAdvanced = saved->isAdvanced;
    isHero = saved->isHero;
    subClasses = saved->subClasses;
  }
  Worker_Group* group = FindGroupWithRoom(classes, isAdvanced, isHero, subClasses);
  if (!group) group = NewWorkerGroup(classes, isHero, subClasses);

  Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  Unit_Templates::RegisterTemplates();
  const engine::Template unitTemplate{Unit_Templates::WORKER_TEMPLATE, nullptr};
  engine::GameObject* object = engine::TemplateLibrary::Instantiate(&unitTemplate, &group->gameObject());
  if (!object) return nullptr;
  object->transform().SetPosition(spawnPosition == glm::vec3(0.0f) ? group->transform().Position() : spawnPosition);
  Worker* worker = object->GetComponent<Worker>();
  if (!worker) worker = object->AddComponent<Worker>();

  const Worker_Data* data =
      holder && holder->GameDatabase ? holder->GameDatabase->GetWorkerByType(classes, subClasses) : nullptr;
  const float speed = holder && holder->GameSetting
                          ? holder->GameSetting->gameSettingData.GetRandomWorkerMovementSpeed()
                          : Object_Movement::MINIMUM_MOVEMENT_SPEED;
  worker->Initialize(data, classes, speed, group, subClasses, initializeDelay, nullptr);
  worker->isWanderingWorker = false;
  group->AddWorkerToGroup(worker);

  Save* save = SaveStatic::Save();
  Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
  if (saved) {
    worker->SaveData(*saved);
  } else if (world) {
    // One above the highest number in use, so no uid repeats one still in the roster.
    const std::string number = std::to_string(world->save_Workers.GetWorkerCountForNewWorkerUID());
    Save_Workers::Data& record = world->save_Workers.AddWorker(classes, number, group->gameObject().Name(), isExtra,
                                                               NextColorCode(), isAdvanced, isHero, subClasses);
    worker->SaveData(record);
  } else {
    Save_Workers::Data record;
    record.uid = "WORKER_" + std::to_string(++_unsavedWorkerCount);
    record.worker_Group_Type = classes;
    record.subClasses = subClasses;
    record.isAdvanced = isAdvanced;
    record.isHero = isHero;
    record.isExtra = isExtra;
    worker->SaveData(record);
  }
  if (Save_Workers::Data* record = worker->SaveData()) {
    record->workerGroupName = group->gameObject().Name();
    object->SetName(record->uid);
  }
  worker->SetupAnimator(nullptr);
  group->CheckIsReadyToOrder(false, true, worker);
  return worker;
}

Worker_Group* King::NewTemporaryGroup(const std::string& name) {
  Worker_Group_Templates::RegisterTemplates();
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
  std::erase_if(_workerGroups, [&](const engine::Handle<Worker_Group>& h) { return !h || h.Raw() == group; });
}

std::string King::NextColorCode() {
  // A few skin tones in turn, as html colours without "#".
  static constexpr const char* COLOR_CODES[] = {"F2C9A0", "E0AC7E", "C68E62", "9C6B46", "7A4E31"};
  return COLOR_CODES[_colorIndex++ % std::size(COLOR_CODES)];
}

}  // namespace thornveil
