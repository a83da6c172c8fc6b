#pragma once
// A group of workers of one class that takes orders together: its members, what their walks,
// work and carrying read (line-up, stamina bands, idle spot, the drops its order has left,
// whether it cleans or upgrades), where a member reports its work done, the hand-over of a
// member's pile, the walk home to its idle spot and the ask for its next request, the splitting
// of hurt or tired members into temporary groups and back, its stamina and its bubble objects,
// and the job cycle: an order's targets are marked and recorded, shared out one worker a target,
// worked until done or the drop budget is spent, topped up with more targets, and the job
// closes once every hand is free.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/RunValue.hpp"
#include "game/data/Stamina_List.hpp"
#include "game/units/ComplicateWorkData.hpp"
#include "game/units/Idle_Position.hpp"
#include "game/units/Temporary_Group.hpp"
#include "game/units/Worker_Group_Types.hpp"
#include "game/world/ResourceDropController.hpp"

namespace thornveil {

class Fight_Target;
class ComplicateWorkHelper;
class Hunter;
class King_Idle_Positions;
class NotEnoughCostBubble;
class Object_Resources;
class Object_Resources_Group;
class Work;
class Worker;
class Worker_Group_Ads;
class Worker_Group_Hover;
class Worker_Group_Request_Accept_Hover;
class WorkerGroupBubbleSkin;
class Worker_Group_Stamina;
class Worker_Group_Work_Holder;

class Worker_Group : public engine::Component {
 public:
  // The band at the group's fill ahead of the penalties; the band a little above it (fill + 0.2)
  // is the one its members' speeds are penalised by, so a group slows only once well spent.
  static constexpr float PREVIOUS_STAMINA_STEP = 0.2f;
  // A hero, dino, farmer, builder, buff-caster or pet group is full with one member.
  static constexpr int MAX_SPECIAL_GROUP_WORKER_AMOUNT = 1;
  // A taken bubble object is turned this far about x to face the map camera.
  static constexpr float BUBBLE_TILT_DEGREES = 90.0f;

  const Stamina_List::Data* _staminaData = nullptr;
  const Stamina_List::Data* _staminaDataPreviously = nullptr;
  // Piles a gathering job may still make: every pile of a node's main drop that a gathering
  // member lays takes one; a gatherer stops once it reaches 0. It may go below 0 when a last
  // stage lays several piles.
  int dropLeft = 0;
  bool isCleaning = false;
  bool isUpgrading = false;
  // The tier an upgrade job works towards, -1 for none; UpgradeToTier() is the upgrade count a
  // building must reach.
  int upgradeToTier = -1;

  // A member finished its part of the order: (worker, isUseFarmGroupTier, isFromAutoBattler,
  // isFromBuyIap).
  engine::Event<Worker*, bool, bool, bool> onJobDone;

  // Set on the group object; any may be missing.
  engine::Handle<Work> _work;
  engine::Handle<Worker_Group_Work_Holder> _workerGroupWorkHolder;
  engine::Handle<Worker_Group_Hover> _workerGroupHover;
  engine::Handle<King_Idle_Positions> _idlePositions;
  engine::Handle<Worker_Group_Stamina> _stamina;
  engine::Handle<Worker_Group_Request_Accept_Hover> _acceptHover;
  engine::Handle<Worker_Group_Ads> _workerGroupAds;
  engine::Handle<WorkerGroupBubbleSkin> _workerGroupBubbleSkin;
  // In a temporary group: the record that links it to the group it was split from.
  std::shared_ptr<Temporary_Group> temporaryGroup;
  // In a main group: one record per group split off it, until it rejoins.
  std::vector<std::shared_ptr<Temporary_Group>> temporaryGroups;

  worker_group::Classes _classes = worker_group::Classes::Miner;
  worker_group::SubClasses _subClasses = worker_group::SubClasses::None;
  bool _isHero = false;
  bool _isDinoWorkers = false;
  bool _isTemporaryGroup = false;
  // The group's own idle spot set away from the king once it needed one; it goes with the group.
  std::optional<Idle_Position::TemporaryIdlePositionData> _temporaryIdlePosition;
  // Marks the group as resting whatever its members say (a group sent to rest as a whole).
  bool _isHealingOrResting = false;
  bool _isHealing = false;
  bool _isHealingStamina = false;
  void Awake() override;
  void OnDestroy() override;
  bool IsCleaning() const { return isCleaning; }
  bool IsUpgrading() const { return isUpgrading; }
  int UpgradeToTier() const { return upgradeToTier + 1; }
  // Both bands for a stamina fill; the fill is kept within 0..1 for both look-ups.
  void RefreshStaminaData(const Stamina_List& table, float fillAmount);

  void Initialize(worker_group::Classes classes, worker_group::SubClasses subClasses, bool isHero, bool isDinoWorkers);
  // Appends the worker and lists it in the roster.
  void AddWorkerToGroup(Worker* worker);
  void RemoveWorker(Worker* worker);
  const std::vector<engine::Handle<Worker>>& Workers() const { return _workers; }
  Worker* FirstWorker() const;
  // The first member's class (its overlay class while it uses one), else the group's own.
  worker_group::Classes GetClasses() const;
  // The first member's own class, else the group's own.
  worker_group::Classes GetPureClasses() const;
  bool IsFull(int maxWorkerPerGroup) const;
  bool IsHero() const { return _isHero; }
  bool IsDinoWorkers() const { return _isDinoWorkers; }
  bool IsTemporaryGroup() const { return _isTemporaryGroup; }

  // ---- hooks the later subsystems install ----
  // The step runner's ask for the next request: (group, isForce, isTemporaryPositionUsable).
  static inline engine::RunValue<std::function<void(Worker_Group*, bool, bool)>> groupReadyToOrder;
  // The king makes a temporary group object by this name under his group parent and lists it;
  // null without a king.
  static inline engine::RunValue<std::function<Worker_Group*(const std::string&)>> makeTemporaryGroup;
  // The king drops a deleted temporary group from his registry.
  static inline engine::RunValue<std::function<void(Worker_Group*)>> forgetWorkerGroup;
  // The healing wiseman's answers: is the worker sent to a house; the nearest house with room
  // other than those given. Null while there is no healing controller.
  static inline engine::RunValue<std::function<bool(const Worker*)>> isWorkerAssignedToHouse;
  static inline engine::RunValue<std::function<Object_Resources*(const Worker*, const std::vector<Object_Resources*>&)>>
      getNearestHouse;
  // The no-house list: is the worker waiting for a house; put it on the list.
  static inline engine::RunValue<std::function<bool(const Worker*)>> isWorkerWaitingForHouse;
  static inline engine::RunValue<std::function<void(Worker*)>> waitForHouse;
  // A house's healing queue as the share-out reads it; set by the houses (they stand later).
  // hasQueue false: the node takes nobody.
  struct HealingHouse {
    std::function<bool(const Object_Resources*)> hasQueue;
    std::function<int(const Object_Resources*)> usingCount, availableBed, availableQueue;
    std::function<bool(const Object_Resources*)> isBedFullPlusQueueAmount, isQueuingFull;
    std::function<void(Object_Resources*, const std::vector<Worker*>&)> add;
  };
  static inline engine::RunValue<HealingHouse> healingHouse;
  // Heals a hunter's fighting unit by this much; set by the beasts.
  static inline engine::RunValue<std::function<void(Hunter*, float)>> healFightingUnit;
  // Whether the group by this name rested while the player was away; set by the healing wiseman.
  static inline engine::RunValue<std::function<bool(const std::string&)>> isRestedWhileAway;

  // ---- membership ----
  void SetWorkers(const std::vector<engine::Handle<Worker>>& workers);
  const std::vector<engine::Handle<Worker>>& WorkersTemporary() const { return _workersTemporary; }
  const std::vector<engine::Handle<Hunter>>& Hunters() const { return _hunters; }
  const std::vector<engine::Handle<Hunter>>& HuntersTemporary() const { return _huntersTemporary; }
  bool IsAllWorkersIdle();
  bool IsAnyWorkerHurt() const;
  bool IsAllWorkerHurt() const;
  int GetHurtCount() const;
  bool IsCurrentHealing() const;
  bool IsHealingOrResting(bool isSplitWorkerCount = false) const;
  bool IsAnyWorkerExcite() const;
  void RefreshWorkerStatus();
  void RefreshWorkerColor();
  std::vector<std::string> GetAllSkinColor() const;

  // ---- idle spot and the next request ----
  // The idle spot set the group holds, or null.
  King_Idle_Positions* IdlePositions() const;
  // Gives back the set held (its points back to its pool) and holds the new one.
  void SetIdlePosition(King_Idle_Positions* idlePositions);
  // A free centre set, else the group's own temporary set at the end of the queue.
  void IdlePositionTypeCalculate();
  void ReturnIdlePosition(bool isCheckOrder, bool isBypassCenterIdlePosition);
  // False while the group is snoozed: it then sleeps at its spot instead of lining up.
  bool IsLineUp() const;
  // Walks the members home once the job is done or one is hurt; with isForce asks for the next
  // request at once, at a centre set only.
  void CheckIsReadyToOrder(bool isForce, bool isFromGroupCreation, Worker* addingWorker);
  void OnReachIdlePosition(Worker* w);
  void OnReachTemporaryAreaToSleep(Worker* worker);
  void ForceRequestReadyToOrder();
  void OnBubbleReductionTimeOutUID(const std::string& uid);
  void ReloginReposition();

  // ---- splitting ----
  // Splits each hurt member (after a load: each saved as hurt) into a temporary group of its
  // own; the callback runs in every case.
  void SeperateWorker(bool isFromInitialize, const std::function<void(Worker_Group*)>& callback,
                      Worker_Group* callbackWorkerGroup);
  // Sends every member to rest on the houses, each in a temporary group of its own.
  void SeperateRestWorker(const std::vector<Object_Resources*>& objectResources);
  void DeleteTemporaryGroup(const std::shared_ptr<Temporary_Group>& tg);
  void TransferTemporaryGroupBack(const std::shared_ptr<Temporary_Group>& tg, Worker* w);

  // ---- stamina ----
  void DeplateGroupStamina(bool isFromLogin);
  // Members' tired flags from the band held so far, then both bands from the stamina component.
  void RefreshStaminaData();
  void RefreshGroupHealtyByOfflineTimePass();
  void ForceRefillStamina();
  void HealAllInGroup();

  // ---- bubble objects ----
  engine::GameObject* BubbleObject() const { return _bubbleObject.Get(); }
  void GetBubbleObjectFromPool();
  void ReturnBubbleObjectToPool();
  engine::GameObject* NotEnoughCostBubbleObject();
  void ReturnNotEnoughCostBubble();
  bool IsJobDone() const;
  // Hunting jobs that came to their close, over the run.
  static inline engine::RunValue<int> huntsClosed = 0;

  // ---- the job cycle ----
  using NodeList = std::vector<engine::Handle<Object_Resources>>;
  using BeastList = std::vector<engine::Handle<Fight_Target>>;
  enum class HarvesterRequestState : int { None = 0, Takedown = 1, CleanStump = 2 };

  // One worker a target in the first share-out.
  static constexpr int WORKER_PER_OBJECT = 1;
  // Targets asked for a hero or dino group.
  static constexpr int HERO_WORKER_TARGET_AMOUNT = 5;

  // Up to count free nodes of the class and marble-ness, nearest first, as many asks for the
  // nearest one not yet found would give; the king answers it. None without a king.
  static inline engine::RunValue<std::function<std::vector<Object_Resources*>(worker_group::Classes, bool, int)>>
      getNearestResources;
  // Whether the commander holds the group back; unset, nobody does.
  static inline engine::RunValue<std::function<bool(const Worker_Group*)>> isCommanderCommanding;

  engine::Handle<ComplicateWorkHelper> _complicateWorkHelper;
  ComplicateWorkData _complicateWorkData;
  // The saved second stage of the two-stage order, under the first stage's uid + "_C"; empty
  // while none runs. The group deletes it once it queues that stage or closes the job, so the
  // time-away replay never works the node twice.
  std::string _complicateWorkSaveUID;
  HarvesterRequestState _harvesterRequestState = HarvesterRequestState::None;
  engine::Handle<Object_Resources> _targetToBuilt;
  engine::Handle<Object_Resources> _targetToUpgrade;
  bool _isFromLogin = false;
  int _targetAmount = 0;
  bool _isUsingRequestPanel = false;
  float _eta = 0.0f;
  engine::RoutineHandle waitForCommanderCommanding;

  // A job on nodes; the order's list is the job's own from here on.
  void AddQueueList(worker_group::Classes classes, const NodeList& resources, bool isUpgrading, bool isCleaning,
                    int upgradeToTier, int farmTier, bool isHealing, bool isNotShowAcceptedHover, float eta,
                    bool isFromLogin);
  // A hunting job; nothing without a list.
  void AddQueueList(worker_group::Classes classes, const BeastList* beasts, bool isNotShowAcceptedHover, float eta);
  // A healing job in the given houses: marked, never recorded.
  void AddQueueListHealing(worker_group::Classes classes, const NodeList& houses, bool isNotShowAcceptedHover);
  void SetComplicateWorkData(const ComplicateWorkData& complicateWorkData);
  void OnOrderHarvesterGroup() { _harvesterRequestState = HarvesterRequestState::None; }

  // A member finished an order step (isFromExcite: back from a battle).
  void IsJobDone(Worker* worker, bool isUseFarmGroupTier, bool isFromExcite, bool isFromBuyIap);
  // The callback of every order the group gives: more work, the second stage, or the close. Reached
  // again from inside its own run, it runs once more on the next frame.
  void OnWorkersJobDone();
  void ForceRunOnWorkersJobDone() { OnWorkersJobDone(); }
  // A builder ended the group's work elsewhere (a house's bed upgrade).
  void MarkJobDone() { _isJobDone = true; }
  // Sends idle members to the work left, or places a newly joined worker.
  void AssignIdleWorkerToHelpOther(Worker* newWorker);

  void MarkResources(const std::string& workerUID, bool isMark, bool isUpgrading, bool isCleaning, int upgradeToTier,
                     int farmTier, bool isNotSave, float eta);
  void WaitBeforeWork(bool isOnlyIdleWorker, bool isFromNewWorker, bool isFromCompleteJob);
  // The dispatcher: the chosen members (all, or the idle and unhurt) go to the work left.
  void RunFromWorkHolder(bool isOnlyIdleWorker, bool isFromNewWorker, bool isFromCompleteJob);
  void RunFromWorkHolder(Worker* worker);
  // One worker a target, taken from the end of the list, then every other worker to the
  // unfinished target nearest to it. Walks a copy of the targets, so the orders' callbacks may
  // empty or replace the list given.
  void AssignEqualWork(NodeList& targets, const std::vector<Worker*>& workers, int farmGroupTier, bool isForce);
  // Hunters to beasts, through the share-out the hunting library installs.
  void AssignEqualBeast(BeastList& beasts, const std::vector<Worker*>& workers, bool isForce);
  // The hunting job's share-out of its beasts among the given members.
  static inline engine::RunValue<std::function<void(Worker_Group&, BeastList&, const std::vector<Worker*>&, bool)>>
      assignEqualBeast;
  // A healing job's dispatch over the houses it holds.
  void RunFromWorkHolderHealing();
  // Free beds first, then waiting places of the houses with the fewest users; the rest wait on
  // the no-house list.
  void AssignEqualWorkHealing(NodeList& houses, const std::vector<Worker*>& workers);
  // A house and the members handed to it in one list.
  struct SplitGroupToHeal {
    engine::Handle<Object_Resources> house;
    std::vector<engine::Handle<Worker>> workers;
  };
  // A destroyed node is done.
  bool IsAlreadyDone(const Object_Resources* node) const;
  // The unfinished target nearest to position (the earlier on a tie); drops missing entries.
  Object_Resources* GetNearestWork(NodeList& targets, glm::vec3 position) const;
  void WorkOnFarmSameTier(Worker* worker, Object_Resources_Group* group);
  // Whether a gathering job may still make piles; lifts the marks when it may not.
  bool IsHadResourcePoint();
  // The nearest free node of the class for each member, in place of the spent targets; the job
  // and its saved record keep the order's targets.
  void FindMoreTarget();
  void ClearWork(bool isForceDelete, bool isFromDead, bool isFromAutomaticAfterCleanStump);
  void ClearWorkersJobs();

  bool IsCurrentWorkNotFinished() const;
  int TargetAmount();
  Work* GetWork() const { return _work.Get(); }
  Worker_Group_Work_Holder* WorkerGroupWorkHolder() const { return _workerGroupWorkHolder.Get(); }
  ComplicateWorkHelper* GetComplicateWorkHelper() const { return _complicateWorkHelper.Get(); }
  bool IsHealing() const { return _isHealing; }
  // A hunter group on a hunt, not hunters sent to heal or rest.
  bool IsHunting() const {
    return GetClasses() == worker_group::Classes::Hunter && !_isHealing && !_isHealingStamina;
  }
  // What a harvester group offered last, so it keeps to stumps or to take-downs while they last.
  HarvesterRequestState GetHarvesterRequestState() const { return _harvesterRequestState; }
  HarvesterRequestState& GetHarvesterRequestState() { return _harvesterRequestState; }
  void GetHarvesterRequestState(HarvesterRequestState state) { _harvesterRequestState = state; }
  Object_Resources* TargetToBuild() const { return _targetToBuilt.Get(); }
  void TargetToBuild(Object_Resources* node);
  Object_Resources* TargetToUpgrade() const { return _targetToUpgrade.Get(); }
  void TargetToUpgrade(Object_Resources* node);
  bool IsUsingRequestPanel() const { return _isUsingRequestPanel; }
  void IsUsingRequestPanel(bool value) { _isUsingRequestPanel = value; }

  // Times OnWorkersJobDone ran (deferred runs included); tests read it to bound the recursion.
  int onWorkersJobDoneRuns = 0;

  // One unclaimed unit of another member's piles for worker, or null: members whose only pile
  // is a single unit are skipped; each member's list is read from its last pile back.
  ResourceDropController::DataPtr StealOtherPickUp(Worker* worker);
  bool IsGroupHadPickUpDataLeft() const;
  void WalkHome(Worker* worker, bool isArriveCheck);

 private:
  void CloseJob(bool isForce);
  void DeleteComplicateWorkSave();
  bool RunSecondStage();
  void ReleaseIdleSpotForWork();
  // The thumbs-up over the group as it takes an order, unless the order asks for none.
  void ShowAcceptedHover(bool isNotShowAcceptedHover);
  void BeginJob(bool isUpgrading_, bool isCleaning_, int upgradeToTier_, bool isHealing);
  std::string FirstWorkerUID() const;
  engine::Routine DeferredJobDone();
  engine::Routine WaitForCommanderCommanding(bool isOnlyIdleWorker, bool isFromNewWorker, bool isFromCompleteJob);

  int _jobDoneDepth = 0;
  bool _isJobDoneDeferred = false;
  engine::RoutineHandle _deferredJobDone;

  static float IdleStopDistance();
  int MaxWorkerPerGroup() const;
  // Moves a member out into a new temporary group of the given name prefix.
  Worker_Group* SplitOff(Worker* worker, const char* namePrefix);
  // The last member left: the job ends as if its members had fallen, its saved record goes.
  void ClearWorkOfGoneMembers();
  std::vector<Object_Resources*> NearestHouses(const std::vector<engine::Handle<Worker>>& members) const;
  void WalkMembersTo(King_Idle_Positions* set, bool toSleep);

  std::vector<engine::Handle<Worker>> _workers;
  std::vector<engine::Handle<Worker>> _workersTemporary;
  std::vector<engine::Handle<Hunter>> _hunters;
  std::vector<engine::Handle<Hunter>> _huntersTemporary;
  engine::Handle<engine::GameObject> _bubbleObject;
  engine::Handle<NotEnoughCostBubble> _notEnoughCostBubble;
  engine::Handle<engine::GameObject> _notEnoughCostBubbleObject;
  engine::Subscription _snoozeSubscription;
  // Without a job record the group counts as idle between jobs.
  bool _isJobDone = true;
};

}  // namespace thornveil
