#pragma once
// The king of the village scene: registry and order receiver. So far what the data tables and
// the saved work list read of him, the hiring of a worker into a group, the orders the request
// panel hands him, and his searches over the nodes, buildings and beasts he registered.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/Assets.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"
#include "game/data/CurrencyType.hpp"
#include "game/foundation/Save_Workers.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/units/ComplicateWorkData.hpp"
#include "game/units/Worker_Group_Types.hpp"

namespace thornveil {

class Beast;
class King_Discovery;
class Object_Resources;
class Object_Resources_Group;
class Worker;
class Worker_Group;

class King : public engine::Component {
 public:
  static engine::InstanceSlot<King> Instance;
  King();
  ~King() override { Instance.Release(this); }

  // Raised when a search for a free node of a gathering class finds none: the world opens a zone.
  static engine::Event<>& onNeedMoreZone() { return Scene_Events::onNeedMoreZone; }

  engine::Handle<King_Discovery> kingDiscovery;

  using ComplicateWorkData = thornveil::ComplicateWorkData;
  using NodeList = std::vector<Object_Resources*>;
  using BeastList = std::vector<Beast*>;

  // ---- orders from the request panel ----
  // A gatherer's, builder's, farmer's or caster's order: queued on the group; a two-stage order
  // keeps its second stage on the group and in the save; a plot of a same-tier farm queues the
  // whole farm.
  void OnOrderOnResource(Worker_Group* group, const NodeList& resources, bool isUpgrading, bool isCleaning,
                         int upgradeToTier, int farmTier, bool isHealing, bool isAutomaticAfterClean,
                         const NodeList& resourcesAfterCleaned, float eta, bool isFromLogin);
  void OnOrderOnBeast(Worker_Group* group, const BeastList& beasts, float eta);
  // Only the group and the houses are used: a temporary group heals there, any other splits
  // into resting groups.
  void OnOrderToHeal(Worker_Group* group, const NodeList& houses, bool isUpgrading, bool isCleaning,
                     int upgradeToTier, int farmTier, bool isHealing, bool isAutomaticAfterClean,
                     const NodeList& resourcesAfterCleaned, float eta, bool isFromLogin);

  // ---- registries ----
  // A node of a gathering class that can be attacked and is not spent and cleaned goes to the
  // gathering list; another node with a built building to the buildings.
  void OnResourceSync(Object_Resources* node);
  void OnBeastSync(Beast* beast);
  const std::vector<engine::Handle<Beast>>& Beasts() const { return _beasts; }

  // ---- target queries ----
  static bool IsWorkerTypeCutter(worker_group::Classes type);
  // A free stone (not marble) node of the class; none found asks a gathering class for a new zone.
  bool IsHadAvailableStone(worker_group::Classes type, bool isCleanCheck, int resourceLevel) const;
  bool IsHadAvailableMarble(worker_group::Classes type, bool isCleanCheck, int resourceLevel) const;
  // A free node of the class that can be attacked; none found asks for a new zone.
  bool IsHadAvailableCutterResource(worker_group::Classes type) const;
  // The nearest free node of the class from the throne (the earlier registered on a tie), not in
  // holdingResources; a gathering class takes the priority site's uncleaned nodes first.
  Object_Resources* GetNearestResource(worker_group::Classes workerClass, const NodeList& holdingResources,
                                       bool isMarble) const;
  // What count asks of GetNearestResource in turn would give, each answer held by the next ask,
  // in one look over the registry; an answer of the other marble-ness ends the list, as every
  // later ask would give it again.
  NodeList GetNearestResources(worker_group::Classes workerClass, bool isMarble, int count) const;
  static bool IsResourcesPassCondition(const Object_Resources* res, bool isMarble);
  Object_Resources* GetNearestStump(const NodeList* holdingResources) const;
  static bool IsStumpPassCondition(const Object_Resources* res);
  // A farm plot of the world that can take a farmer's order: its group idle, its ground cleaned,
  // harvested and not taken.
  bool IsStillHadFarm() const;
  Object_Resources_Group* GetNearestFarm() const;
  Object_Resources* GetBuildingWithUID(const std::string& uid) const;
  // The currency of the node's first state's drop, or of a farm plot's state before its last;
  // None for an unknown uid, a node without states, a plot with fewer than two or a missing drop.
  CurrencyType GetCurrencyTypeFromResourceWithUID(const std::string& uid) const;
  static bool IsCanBuildType(const class Object_Resources_Data* data);
  int GetBeastCount(const std::string& uid) const;
  bool IsHadAvailableBeast(int lv) const;
  int GetAvailableBeastCount(int lv) const;
  Beast* GetNearestBeast(int lv, const BeastList& holdingBeasts) const;
  // With at most five beasts of the level free, brings back up to five ready dead ones at once.
  void CheckToRespawnBeast(int lv);
  static constexpr int RESPAWN_AVAILABLE_LIMIT = 5;
  static constexpr int RESPAWN_PER_CALL = 5;

  // The build order's priority site, whose uncleaned nodes the gathering classes take first; the
  // build order installs it. Null for none.
  static inline engine::RunValue<std::function<Object_Resources*()>> getPriorityTargetForCutterClasses;
  // A random spawn point for a beast of the level; the beast spawner installs it.
  static inline engine::RunValue<std::function<std::optional<glm::vec3>(int)>> getBeastSpawnPoint;

  // Hires a worker of the class into a group with room for its class, tier and kind, or a new
  // group: built from the class's unit template under the group, initialised, joined, given its
  // saved record (or a new one numbered one above the highest in use) and named by its uid.
  // Null for a record that is gone.
  Worker* AddWorker(worker_group::Classes classes, const Save_Workers::Data* saved, bool isShowThumbsUpEmoji,
                    bool isExtra, Worker* workerToReplace, bool isFocus, bool isAdvanced, glm::vec3 spawnPosition,
                    float thumbsUpDelay, float initializeDelay, bool isHero, worker_group::SubClasses subClasses,
                    bool isAddToDelayList);
  // A group of the class, tier and kind that is not full, or null.
  Worker_Group* FindGroupWithRoom(worker_group::Classes classes, bool isAdvanced, bool isHero,
                                  worker_group::SubClasses subClasses) const;
  const std::vector<engine::Handle<Worker_Group>>& WorkerGroups() const { return _workerGroups; }

  // The ready-made group object (a plain one when empty) and the parent of group objects.
  engine::TemplatePtr workerGroupPrefab;
  engine::Handle<engine::GameObject> toParentWorkerGroup;

  std::vector<engine::Handle<Object_Resources>> _cutterResources;
  std::vector<engine::Handle<Object_Resources>> _buildings;
  std::vector<engine::Handle<Beast>> _beasts;

  // A temporary group object by this name, made from the ready-made group object (the group
  // template when none is set) under the group parent at the throne, and listed in the registry.
  Worker_Group* NewTemporaryGroup(const std::string& name);
  // Drops a deleted group from the registry.
  void RemoveWorkerGroup(const Worker_Group* group);

 private:
  engine::Subscriptions _orderSubscriptions;

  Worker_Group* NewWorkerGroup(worker_group::Classes classes, bool isHero, worker_group::SubClasses subClasses);
  std::string NextColorCode();

  std::vector<engine::Handle<Worker_Group>> _workerGroups;
  int _workerGroupCount = 0;
  int _unsavedWorkerCount = 0;
  std::size_t _colorIndex = 0;
};

}  // namespace thornveil
