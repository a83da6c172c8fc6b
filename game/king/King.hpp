#pragma once
// The king of the village scene: the registry of the village (groups, gatherable nodes,
// buildings, beasts, job seekers and workers back from a fight), the creator of every worker,
// the receiver of the orders the request panel hands him, and his searches over what he
// registered.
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
#include "engine/core/Routine.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"
#include "game/data/CurrencyType.hpp"
#include "game/foundation/Save_Workers.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/king/Deck_Data.hpp"
#include "game/units/ComplicateWorkData.hpp"
#include "game/units/Worker_Group_Types.hpp"
#include "game/world/King_Discovery.hpp"

namespace thornveil::engine {
class Animator;
class Text;
}  // namespace thornveil::engine

namespace thornveil {

class Beast_Data;
class Fight_Target;
class King_Explorer_Worker_Holder;
class King_Spawn_From_Save;
class King_Wiseman_Worker_Holder;
class King_Wandering_Worker_Positions;
class Object_Resources;
class Object_Resources_Group;
class Worker;
class Worker_Count;
class Worker_Group;

class King : public engine::Component {
 public:
  static engine::InstanceSlot<King> Instance;
  // Seconds of game time between two workers coming back from a fight.
  static constexpr float COOLDOWN_PER_USED_UNIT_SPAWN = 0.5f;
  // The temporary fog revealer a newly added worker carries on its first walk.
  static constexpr float NEW_WORKER_REVEAL_SCALE = 100.0f;
  static constexpr const char* NEW_GROUP_NAME_PREFIX = "Worker Group #";
  // The seated king's arrival after a world switch.
  static constexpr const char* KING_FALL_AND_JUMP_TO_THRONE = "King Fall And Jump To Throne";
  static constexpr const char* ANIMATOR_KEY = "key";

  King();
  ~King() override { Instance.Release(this); }
  void Awake() override;
  void OnDestroy() override;

  // Raised when a search for a free node of a gathering class finds none: the world opens a zone.
  static engine::Event<>& onNeedMoreZone() { return Scene_Events::onNeedMoreZone; }
  // Raised by UpdateWorkerCount: hiring, visitors and the HUD refresh on it.
  static inline engine::Event<>& onWorkerCapacityChange = Scene_Events::onWorkerCapacityChange;
  // Set by the auto-battler: workers back from a dungeon or boss fight gather there.
  static inline engine::RunValue<bool> isRespawnAtDungeon = false;
  static inline engine::RunValue<bool> isRespawnAtBoss = false;

  // The explored share, his own from the start.
  std::unique_ptr<King_Discovery> kingDiscovery = std::make_unique<King_Discovery>();

  using ComplicateWorkData = thornveil::ComplicateWorkData;
  using NodeList = std::vector<Object_Resources*>;
  using BeastList = std::vector<Fight_Target*>;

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
  // An upgrade never starts while a farm grows or workers wait at the house: the farm finishes
  // its growth at once, else the house heals the workers in its queue at once.
  void OnUpgrading(bool isUpgrading, Object_Resources* resource);

  // What an upgrade order asks of the buildings before the builders start; the buildings install
  // them. autoCompleteFarm finishes the farm of a plot group, false when it has no auto-completer;
  // healHouseQueue heals the workers waiting at a house node, false when none wait there.
  struct UpgradeHooks {
    std::function<bool(Object_Resources_Group& group)> autoCompleteFarm;
    std::function<bool(Object_Resources& house)> healHouseQueue;
  };
  static inline UpgradeHooks upgradeHooks;

  // ---- progression ----
  // The end of the intro cut-scene or of the first tutorial: on world 0 before the second hire,
  // the first job seekers wait beside the throne. A new game gets a Harvester and a Hunter on the
  // cut-scene's two spots once; with the first hire done a waiting job seeker takes spot 0.
  void OnCutsceneEnd();
  // The miner's unlock brings one free miner, once per saved game.
  void OnMinerUnlocked();
  // The two job-seeker spots beside the throne.
  std::vector<engine::Handle<engine::GameObject>> objWorkers;
  // The spots sit this far either side of the throne, a little in front, where the worlds keep
  // the ground open.
  static constexpr float JOB_SEEKER_SPOT_SIDE = 1.57f;
  static constexpr float JOB_SEEKER_SPOT_FRONT = -1.0f;
  static constexpr float JOB_SEEKER_BUBBLE_HEIGHT = 2.0f;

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
  Fight_Target* GetNearestBeast(int lv, const BeastList& holdingBeasts) const;
  // With at most five beasts of the level free, brings back up to five ready dead ones at once,
  // through the respawn the hunting library installs.
  void CheckToRespawnBeast(int lv);
  static inline engine::RunValue<std::function<void(King&, int)>> checkToRespawnBeast;
  // Gives the worker its fighting body and readies it with the style record (null: the hunters'
  // own); a body standing in the worker's collider is the one beasts' area blows find. The
  // hunting library installs it.
  static inline engine::RunValue<std::function<void(Worker&, const Beast_Data*, bool isColliderBody)>> giveFightingBody;
  static constexpr int RESPAWN_AVAILABLE_LIMIT = 5;
  static constexpr int RESPAWN_PER_CALL = 5;

  // The build order's priority site, whose uncleaned nodes the gathering classes take first; the
  // build order installs it. Null for none.
  static inline engine::RunValue<std::function<Object_Resources*()>> getPriorityTargetForCutterClasses;
  // A random spawn point for a beast of the level; the beast spawner installs it.
  static inline engine::RunValue<std::function<std::optional<glm::vec3>(int)>> getBeastSpawnPoint;

  // Creates one worker: a restored one from its saved record, else a new one with a new record.
  // It joins the group its record names when that group has room, else a group with room for
  // its class, tier and kind, else a new group. Null for a record that is gone, of a class the
  // game does not know, or when no group can be made.
  Worker* AddWorker(worker_group::Classes classes, const Save_Workers::Data* saved, bool isShowThumbsUpEmoji,
                    bool isExtra, Worker* workerToReplace, bool isFocus, bool isAdvanced, glm::vec3 spawnPosition,
                    float thumbsUpDelay, float initializeDelay, bool isHero, worker_group::SubClasses subClasses,
                    bool isAddToDelayList);
  // The group a worker joins: the one named workerGroupName when it has room (made under that
  // name when missing); else, unless hero, dino or pet, the first group of the class, tier and
  // kind with room (never a temporary group); else a new group.
  Worker_Group* GetFreeSpaceWorkerGroup(worker_group::Classes classes, worker_group::SubClasses subClasses,
                                        const std::string& workerGroupName, bool isHero, bool isDinoWorkers,
                                        bool isPet, bool isAdvanced = false);
  // A group of the class, tier and kind that is not full and not temporary, or null.
  Worker_Group* FindGroupWithRoom(worker_group::Classes classes, bool isAdvanced, bool isHero,
                                  worker_group::SubClasses subClasses) const;
  // The name for a new group: "Worker Group #" and the number of listed groups, or the next
  // number that neither a listed group nor a stamina record of the world uses.
  std::string NextWorkerGroupName() const;
  const std::vector<engine::Handle<Worker_Group>>& WorkerGroups() const { return _workerGroups; }
  // The number of listed groups for class Null (temporary ones too), else of the non-temporary
  // groups of that class.
  int GetWorkerGroupAmount(worker_group::Classes classes) const;

  // ---- group look-ups ----
  // An idle group of the class that may be offered an order: one at a centre set (with its
  // bubble up), else, when allowed, one waiting at a temporary set. Without the idle area any
  // listed group at a fixed spot (or any spot when allowed). Null when none is.
  Worker_Group* GetIdleWorkerGroup(worker_group::Classes classes, bool isTemporaryIdlePositionUsable,
                                   bool isOnlyDinoWorkers);
  // Whether the group can take an order of the class now: its bubble up (when checked), not in
  // the request panel, nobody hurt, stamina left, every member idle and none waiting to heal.
  bool IsWorkerGroupAvailable(Worker_Group* workerGroup, worker_group::Classes classes, bool isOnlyDinoWorkers,
                              bool isBubbleCheck) const;
  // The group whose first member has this saved uid, or null.
  Worker_Group* GetWorkerGroupByWorkerUID(const std::string& uid);
  // A uniformly drawn group of the class (of any class with isAnyClass); with isCheckWorking and
  // isWorking only groups whose work is unfinished. Null when none qualifies.
  Worker_Group* GetRandomWorkerGroup(worker_group::Classes classes, bool isCheckWorking, bool isWorking,
                                     bool isAnyClass);
  // The saved worker count without extra, advanced, hero, pet and dino workers (with extra ones
  // for the second); without a world record the members of the listed groups.
  int GetCurrentWorkersCountNotCountExtra() const;
  int GetCurrentWorkersCount() const;
  int GetHurtWorkerGroupCount() const;
  // Whether some builder group (other than wg in the second form) upgrades the target.
  bool IsAnyBuilderUpgradingTarget(const Object_Resources* target) const;
  bool IsAnyBuilderUpgradingTarget(const Object_Resources* target, const Worker_Group* wg) const;

  // The first of workerColorCodes that the group's only other entry lacks; a random one otherwise.
  void SetWorkerColorIndex(Worker* w, Worker_Group* wg);
  // The HUD counter shows the number of saved worker records (of every kind, gone ones too);
  // then onWorkerCapacityChange.
  void UpdateWorkerCount();
  // Workers bought while the world was away come in at the throne, each entry removed once its
  // worker exists.
  void IAPRewardHelper();
  // Brings the hidden workers of the last fight (or of a bought pack) back one by one.
  void RunAutoBattlerUsedUnitRespawnFlow(bool isFromBuyIap);
  // A plain worker of class Explorer under parent; the explorer holder gives it its record.
  Worker* AddExplorer(engine::GameObject* parent, glm::vec3 particlePosition);
  // A visitor at the throne for the step: an explorer or a wiseman in its holder, else a job
  // seeker of the class under parentTo (the king when null), listed among the newcomers.
  Worker* AddWanderingWorker(worker_group::Classes classes, engine::GameObject* parentTo, glm::vec3 particlePos,
                             const Deck_Data::Step& step);
  // The walking king in place of the seated one (fire and shock send him running), or back.
  void SetKingWorkerActive(bool isActive);
  Worker* KingWorker() const { return _kingWorker.Get(); }
  bool IsKingWorkerInit() const { return _isKingWorkerInit; }

  // Registration as nodes and beasts finish their first spawn: a node of a gathering class that
  // can be attacked and is not spent and cleaned goes to the gathering list; another node with a
  // built building to the buildings.
  void OnResourceSync(Object_Resources* node);
  void OnBeastSync(const engine::Handle<Fight_Target>& beast);
  const std::vector<engine::Handle<Fight_Target>>& Beasts() const { return _beasts; }
  void OnWorldInitializedPhase2();
  // Sends a job seeker or visitor away: with isNotWalkOut it stays at the throne and offers
  // itself again; otherwise it walks off and is removed, and a given group left empty goes.
  void RejectWanderingWorker(Worker_Group* worker_Group, Worker* worker, bool isNotWalkOut, bool isForceWalkOut);
  void OnReachNowhere(Worker* worker);
  // Offers the worker's step again in a bubble over it, when the bubble pool exists.
  void OnReachKing(Worker* worker, Worker* workers);
  // No job seeker waits at the throne, so another may come.
  bool IsWanderingWorkerSpawnable() const;

  // The ready-made group object (a plain one when empty) and the parent of group objects.
  engine::TemplatePtr workerGroupPrefab;
  engine::Handle<engine::GameObject> toParentWorkerGroup;
  engine::Handle<King_Wandering_Worker_Positions> king_Wandering_Worker_Positions;
  engine::Handle<King_Explorer_Worker_Holder> king_Explorer_Worker_Holder;
  engine::Handle<King_Wiseman_Worker_Holder> king_Wiseman_Worker_Holder;
  // The walking king, hidden while he sits on the throne.
  engine::Handle<Worker> _kingWorker;
  engine::Handle<King_Spawn_From_Save> king_Spawn_From_Save;
  engine::Handle<Worker_Count> worker_Count;
  engine::Handle<engine::Animator> kingAnimator;
  // Body colours as html codes without "#".
  std::vector<std::string> workerColorCodes{"F2C9A0", "E0AC7E", "C68E62", "9C6B46", "7A4E31"};

  std::vector<engine::Handle<Worker>> _newComerWorkers;
  std::vector<engine::Handle<Object_Resources>> _cutterResources;
  std::vector<engine::Handle<Object_Resources>> _buildings;
  std::vector<engine::Handle<Fight_Target>> _beasts;

  // A temporary group object by this name, made from the ready-made group object (the group
  // template when none is set) under the group parent at the throne, and listed in the registry.
  Worker_Group* NewTemporaryGroup(const std::string& name);
  // Drops a deleted group from the registry.
  void RemoveWorkerGroup(const Worker_Group* group);

  std::vector<engine::Handle<Worker>> _delayListWorkers;

  King_Spawn_From_Save* KingSpawnFromSave() const { return king_Spawn_From_Save.Get(); }
  engine::Animator* KingAnimator() const { return kingAnimator.Get(); }
  const std::vector<engine::Handle<Worker>>& NewComerWorkers() const { return _newComerWorkers; }
  const std::vector<engine::Handle<Object_Resources>>& CutterResources() const { return _cutterResources; }
  const std::vector<engine::Handle<Object_Resources>>& Buildings() const { return _buildings; }

 private:
  // A worker back from the save reaches its spot at once: its first walk is this fast, for at
  // most a second.
  static constexpr float SAVED_WORKER_MOVE_BONUS = 9999999.0f;
  static constexpr float SAVED_WORKER_MOVE_BONUS_SECONDS = 1.0f;
  // The added worker's parts once its record is attached: the saved caster buffs it reads, its
  // injury, the thumbs-up, its buff visuals and the fog it reveals.
  // A worker joined the group: its stamina record is made or topped up, and its rows follow.
  void InitializeGroupStamina(Worker_Group& group, bool isAddNewWorker);
  void SetUpAddedWorker(Worker& worker, bool isFromSave, bool isShowThumbsUpEmoji, float thumbsUpDelay);
  // A hunter or dino fighter fights through a body of its own on its object; a dino fighter of
  // the second or third style takes that style's record.
  void GiveFightingBody(Worker& worker, worker_group::Classes classes, worker_group::SubClasses subClasses);
  Worker_Group* NewWorkerGroup(worker_group::Classes classes, bool isHero, worker_group::SubClasses subClasses,
                               const std::string& name);
  void ReadyFeature(int unlockType);
  engine::Routine AutoBattlerUsedUnitRespawn(bool isFromBuyIap);

  engine::Subscriptions _orderSubscriptions;

  std::vector<engine::Handle<Worker_Group>> _workerGroups;
  int _unsavedWorkerCount = 0;
  engine::RoutineHandle _respawnRoutine;
  int _keptAnimatorKey = 0;
  bool _isKingWorkerInit = false;
  engine::Subscriptions subscriptions_;
};

}  // namespace thornveil
