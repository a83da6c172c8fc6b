#pragma once
// A group of workers of one class that takes orders together: its members, what their walks,
// work and carrying read (line-up, stamina bands, idle spot), the hand-over of a member's pile,
// and the job cycle: an order's targets are marked and recorded, shared out one worker a
// target, worked until done or the drop budget is spent, topped up with more targets, and the
// job closes once every hand is free.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/RunValue.hpp"
#include "game/data/Stamina_List.hpp"
#include "game/units/ComplicateWorkData.hpp"
#include "game/units/Temporary_Group.hpp"
#include "game/units/Worker_Group_Types.hpp"
#include "game/units/Idle_Position.hpp"
#include "game/world/ResourceDropController.hpp"

namespace thornveil {

class Beast;
class ComplicateWorkHelper;
class King_Idle_Positions;
class Object_Resources;
class Object_Resources_Group;
class Work;
class Worker;
class Worker_Group_Hover;
class Worker_Group_Work_Holder;

class Worker_Group : public engine::Component {
 public:
  // The band at the group's fill ahead of the penalties; the band a little above it (fill + 0.2)
  // is the one its members' speeds are penalised by, so a group slows only once well spent.
  static constexpr float PREVIOUS_STAMINA_STEP = 0.2f;
  // A hero, dino, farmer, builder, buff-caster or pet group is full with one member.
  static constexpr int MAX_SPECIAL_GROUP_WORKER_AMOUNT = 1;

  bool isLineUp = true;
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
  // In a temporary group: the record that links it to the group it was split from.
  Temporary_Group temporaryGroup;

  worker_group::Classes _classes = worker_group::Classes::Miner;
  worker_group::SubClasses _subClasses = worker_group::SubClasses::None;
  bool _isHero = false;
  bool _isDinoWorkers = false;
  bool _isTemporaryGroup = false;
  // The group's own idle spot set away from the king once it needed one; it goes with the group.
  std::optional<Idle_Position::TemporaryIdlePositionData> _temporaryIdlePosition;
  bool _isHealingOrResting = false;
  bool IsHealingOrResting() const { return _isHealingOrResting; }
  void OnDestroy() override;

  bool IsLineUp() const { return isLineUp; }
  bool IsCleaning() const { return isCleaning; }
  bool IsUpgrading() const { return isUpgrading; }
  int UpgradeToTier() const { return upgradeToTier + 1; }
  // Both bands for a stamina fill in 0..1.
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

  // The idle spot set the group holds, or null.
  King_Idle_Positions* IdlePositions() const;
  // Walks every member to the idle spot set once the job is done; nothing without a set.
  void CheckIsReadyToOrder(bool isForce, bool isFromGroupCreation, Worker* addingWorker);
  bool IsJobDone() const;

  // One unclaimed unit of another member's piles for worker, or null: members whose only pile
  // is a single unit are skipped; each member's list is read from its last pile back.
  ResourceDropController::DataPtr StealOtherPickUp(Worker* worker);
  bool IsGroupHadPickUpDataLeft() const;

  // ---- the job cycle ----
  using NodeList = std::vector<engine::Handle<Object_Resources>>;
  using BeastList = std::vector<engine::Handle<Beast>>;
  enum class HarvesterRequestState : int { None = 0, Takedown = 1, CleanStump = 2 };

  // One worker a target in the first share-out.
  static constexpr int WORKER_PER_OBJECT = 1;
  // Targets asked for a hero or dino group.
  static constexpr int HERO_WORKER_TARGET_AMOUNT = 5;

  // The nearest free node of the class, not among those given, of the given marble-ness; the
  // king answers it. Null without a king.
  static inline engine::RunValue<
      std::function<Object_Resources*(worker_group::Classes, const std::vector<Object_Resources*>&, bool)>>
      getNearestResource;
  // Whether the commander holds the group back; unset, nobody does.
  static inline engine::RunValue<std::function<bool(const Worker_Group*)>> isCommanderCommanding;

  engine::Handle<ComplicateWorkHelper> _complicateWorkHelper;
  ComplicateWorkData _complicateWorkData;
  HarvesterRequestState _harvesterRequestState = HarvesterRequestState::None;
  engine::Handle<Object_Resources> _targetToBuilt;
  engine::Handle<Object_Resources> _targetToUpgrade;
  bool _isFromLogin = false;
  bool _isHealing = false;
  // The healing job rests tired workers rather than healing hurt ones.
  bool _isHealingStamina = false;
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
  void AssignEqualBeast(BeastList& beasts, const std::vector<Worker*>& workers, bool isForce);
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
  HarvesterRequestState GetHarvesterRequestState() const { return _harvesterRequestState; }
  void GetHarvesterRequestState(HarvesterRequestState state) { _harvesterRequestState = state; }
  Object_Resources* TargetToBuild() const { return _targetToBuilt.Get(); }
  void TargetToBuild(Object_Resources* node);
  Object_Resources* TargetToUpgrade() const { return _targetToUpgrade.Get(); }
  void TargetToUpgrade(Object_Resources* node);
  bool IsUsingRequestPanel() const { return _isUsingRequestPanel; }
  void IsUsingRequestPanel(bool value) { _isUsingRequestPanel = value; }

  // Times OnWorkersJobDone ran (deferred runs included); tests read it to bound the recursion.
  int onWorkersJobDoneRuns = 0;

 private:
  void CloseJob(bool isForce);
  bool RunSecondStage();
  void WalkHome(Worker* worker, bool isArriveCheck);
  void ReleaseIdleSpotForWork();
  void ShowAcceptedHover(float seconds);
  engine::Routine DeferredJobDone();
  engine::Routine WaitForCommanderCommanding(bool isOnlyIdleWorker, bool isFromNewWorker, bool isFromCompleteJob);

  int _jobDoneDepth = 0;
  bool _isJobDoneDeferred = false;
  engine::RoutineHandle _deferredJobDone;

  std::vector<engine::Handle<Worker>> _workers;
  // Without a job record the group counts as idle between jobs.
  bool _isJobDone = true;
};

}  // namespace thornveil
