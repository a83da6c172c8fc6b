#pragma once
// A worker unit: its class and group, its saved record, the speed and damage figures its work,
// walks and estimates read, its boss debuffs, the tests by which its group knows it is free, the
// walks of wandering job seekers, its return from a battle, and its carrying of drops one unit a
// trip to the throne.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/Animator.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/RunValue.hpp"
#include "game/data/Resources_Drop_Data.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/beasts/BossDebuffType.hpp"
#include "game/foundation/Save_Workers.hpp"
#include "game/king/Deck_Data.hpp"
#include "game/presentation/cutscenes/Cutscene_Walk_Speed.hpp"
#include "game/units/Base_Object.hpp"
#include "game/units/Worker_Group_Types.hpp"
#include "game/world/ResourceDropController.hpp"

namespace thornveil {

class Action_Positions;
class Beast;
class Debuff_Zone;
class Fog_Of_War_Temporary_Revealer_Container;
class Hunter;
class Object_Resources;
class WorkerHitHelper;
class OverlayClasses;
class Worker_Data;
class Worker_Explorer;
class Worker_Group;
class Worker_Hurt;
class Worker_Temporary_Group;
class Worker_Tick;

class Worker : public Base_Object, public Cutscene_Walk_Speed {
 public:
  // A worker carries one unit at a time; a cut-scene actor carries everything it is handed.
  static constexpr int MAX_INVENTORY = 1;
  static constexpr int MAX_INVENTORY_CUTSCENE = 9999;
  static constexpr int CUTSCENE_CAPACITY = MAX_INVENTORY_CUTSCENE;
  static constexpr float BASE_DAMAGE = 1.0f;
  // How long a boss zone's fright shows.
  static constexpr float BOSS_DEBUFF_EMOJI_SECONDS = 2.0f;
  static constexpr float WANDERING_STOP_DISTANCE = 0.1f;

  using WanderingToKingCallback = std::function<void(Worker*, Worker*)>;
  using WanderingDisappearCallback = std::function<void(Worker*)>;

  // The museum's delivery spot for boss-piece chests, none without a museum or spot; the museum
  // installs it.
  static inline engine::RunValue<std::function<std::optional<glm::vec3>()>> museumDeliveryPosition;
  // Whether a hunter's fighting unit has finished its hunt; the fighting unit installs it.
  static inline engine::RunValue<std::function<bool(const Hunter&)>> isHuntFinished;

  worker_group::Classes classes = worker_group::Classes::Miner;
  worker_group::SubClasses subClasses = worker_group::SubClasses::None;
  // The class record from the database; empty for units built without one.
  const Worker_Data* workerData = nullptr;

  // A recruit still wandering the map before it joins, or a visitor.
  bool isWanderingWorker = false;
  // On its way to pick something up (a drop, a chest).
  bool isGoingToPickup = false;
  // Injured, for a unit without an injury component; otherwise the saved record says.
  bool isHurt = false;
  // The group the worker belongs to; empty for a worker on its own.
  engine::Handle<Worker_Group> workerGroup;
  // Set on the ready-made unit; found on the object when empty.
  engine::Handle<WorkerHitHelper> _workerHitHelper;
  engine::Handle<Worker_Hurt> worker_Hurt;
  // Set on the ready-made unit; added on the first split of a unit built without it.
  engine::Handle<Worker_Temporary_Group> worker_Temporary_Group;
  // The fighting body of hunters and dino fighters; empty on others.
  engine::Handle<Hunter> worker_Hunter;
  engine::Handle<engine::SpriteRenderer> spriteRenderer;
  engine::Handle<engine::SpriteRenderer> spriteRendererShadow;
  // The statue's bean buff shows on the worker (its speed bonus applies while it does).
  bool isStatueBuffActive = false;
  // The glow of a buff caster's buff shows on the worker.
  bool isBuffCasterVisualActive = false;
  bool _isIdleNearKing = false;
  // Set when a temporary fog revealer follows the unit.
  engine::Handle<Fog_Of_War_Temporary_Revealer_Container> temporaryFogOfWarRevealer;
  // Parts of the unit object; the overlay class only on dino workers.
  engine::Handle<Worker_Tick> worker_Tick;
  engine::Handle<Worker_Explorer> worker_Explorer;
  engine::Handle<OverlayClasses> _overlayClasses;

  // Tells the drop spawner how a worker hears of the piles it caused.
  Worker();
  ~Worker() override;

  // --- set-up ---
  void Initialize(const Worker_Data* workerData, worker_group::Classes classes, float moveSpeed,
                  Worker_Group* workerGroup, worker_group::SubClasses subClasses, float initializeDelay,
                  engine::AnimatorControllerPtr runtimeAnimatorController);
  // Readies a worker for a scripted scene: its walking speed, an empty stock that holds
  // MAX_INVENTORY_CUTSCENE, and the idle state.
  void InitializeByCutscene(float moveSpeed) override;
  // Picks the controller by the record's tier once the assets being loaded are in.
  void SetupAnimator(engine::AnimatorControllerPtr controller);
  virtual void DoneLoadAnimator(engine::AnimatorControllerPtr controller);
  void PetInitializeDelay();

  // --- class, group and record ---
  // The overlay class of the record when it uses one; what work the worker takes.
  worker_group::Classes Classes() const;
  worker_group::Classes PureClasses() const { return classes; }
  worker_group::SubClasses SubClasses() const { return subClasses; }
  bool IsDinoWorkers() const;
  bool IsAdvanced() const;
  bool IsHero() const;
  // The hero charge: on for a hero (never a zombie) whose class has its switch on; heroes of
  // classes without a switch always charge.
  bool IsHeroChargeAttack(bool isZombie) const;
  Worker_Group* WorkerGroup() const { return workerGroup.Get(); }
  // The group the worker acts in now: the temporary group it was split into while that lasts.
  Worker_Group* DynamicWorkerGroup() const;
  void DynamicWorkerGroup(Worker_Group* group);
  // The worker's saved record: the save's row with the record's uid, else the worker's own.
  Save_Workers::Data* SaveData();
  const Save_Workers::Data* SaveData() const;
  // Attaches a record; one found in the current world's list is followed there by its uid.
  void SaveData(const Save_Workers::Data& data);
  const Worker_Data* WorkerData() const { return workerData; }
  const Deck_Data::Step& Step() const { return _step; }
  void Step(const Deck_Data::Step& step) { _step = step; }
  bool IsIdleNearKing() const { return _isIdleNearKing; }
  void IsIdleNearKing(bool v) { _isIdleNearKing = v; }
  bool IsWanderingWorker() const { return isWanderingWorker; }
  void IsWanderingWorker(bool v) { isWanderingWorker = v; }
  WorkerHitHelper* GetWorkerHitHelper();
  Worker_Hurt* WorkerHurt();
  bool IsGoingToPickup() const { return isGoingToPickup; }
  bool IsHurt() const;

  // --- speed and damage ---
  // Seconds per work action.
  float ActionSpeed();
  float ActionSpeedWithoutPenalty();
  float GetAttackSpeedBuffMultiplier() const;
  float GetAttackSpeedDebuffMultiplier() const;
  float GetAttackSpeedWorkerTierBuffValue() const;
  float GetAttackSpeedStatueBuffValue() const;
  float GetAttackSpeedStaminaPenaltyValue() const;
  float GetAttackSpeedBossDebuffValue() const;
  // 1 plus tier, statue, museum and the unit's summed effects; the callers subtract the
  // penalties themselves.
  float GetMovementSpeedBuffMultiplier() const;
  float GetMovementSpeedWorkerTierBuffValue() const;
  float GetMovementSpeedStatueBuffValue() const;
  float GetMovementSpeedMuseumBuffValue() const;
  // The walk's penalty from the group's stamina band, 0 without group or band.
  float GetMovementSpeedStaminaPenaltyValue() const;
  float GetMovementSpeedBossDebuffValue() const;
  // The current world's damage rate, read once; 0 for a world the table does not reach.
  float MapDamageAdjustment();
  // The worker's damage multiplier; never below 0, so no hit heals its node.
  float Damage();

  // --- debuffs, colour, fatigue ---
  // A boss zone the worker entered (on) or left (off); the lists are shared with the zone so
  // they follow it, and kept alive here should the zone go first.
  void RefreshDebuff(Debuff_Zone* bossDebuff, bool isOn);
  const std::vector<BossDebuffType>& BossDebuffTypes() const { return *_bossDebuffTypes; }
  const std::vector<float>& BossDebuffValues() const { return *_bossDebuffValues; }
  void OnDonePanic();
  void RefreshBodyColor();
  void RefreshHurtState();
  bool IsTired() const;
  void TiredStatusChecking();
  bool IsBuffCasterBuffed(WorkerBuffsInventory::BuffType buffType) const;

  // --- order state ---
  // Stops the walk to piles, the order's work, the builder's hit timer and the walk; idle.
  void StopAllWork();
  bool IsOrderFinished();
  bool IsOrderFinishedWithoutMoveCheck(bool isBypassReorder);
  // Sends the worker to its group's idle spot to wait (for a house with room).
  void GoToSleep();

  // --- wandering ---
  void WanderingToKing(WanderingToKingCallback wanderingWorkerCallback, const Deck_Data::Step& step, Worker* workers,
                       Action_Positions* actionPosition);
  void WanderingToNowhere(WanderingDisappearCallback wanderingWorkerDisappearCallback,
                          Action_Positions* actionPositions);
  void WanderingToNowhere(WanderingDisappearCallback wanderingWorkerDisappearCallback, glm::vec3 position);
  void StartWandering(Action_Positions* actionPositions);
  void StartWandering(glm::vec3 position);
  // Runs the walk-to-king action with (this, partner), then the walk-away action, clearing both.
  void ReachTarget(Worker* w);
  void InstantSpawn(glm::vec3 position);

  // --- return from a battle ---
  void AboutToRespawnFromAutoBattler();
  void ForceResumeLastWork(glm::vec3 oldPosition, bool isFromBuyIap);
  void OnForceResumeLastWorkMoved(Worker* worker);

  // --- virtual slots ---
  bool IsEnableAble() const override;
  // Also ticks the saved caster buffs.
  void OnUpdate() override;
  // A caster buff ran out; with none of either kind left the caster's visual goes off.
  void OnBuffTimeOut(WorkerBuffsInventory::BuffType buffType);
  int buffCasterVisualOffCount = 0;
  void OnBuffDone() override;
  virtual bool IsDebuff() const { return !_bossDebuffTypes->empty(); }
  // An ordinary walk of the worker has ended.
  virtual void OnMoved(Worker* /*worker*/) {}
  virtual void OnNonGroupRestPanelTapNo() {}
  virtual void ShowIndividualBubble(bool /*isActive*/) {}

  // --- carrying: one unit a trip, from the pile to the unload point short of the throne ---
  static constexpr float PICKUP_STOP_DISTANCE = 0.1f;
  static constexpr float PLATE_HEIGHT_OFFSET = -0.25f;
  static constexpr float POP_UP_TIMER = 1.0f;
  // The minus-one over a pile, and the plus over the king.
  static constexpr glm::vec3 PICKUP_POP_UP_OFFSET{1.5f, 0.0f, 3.5f};
  static constexpr glm::vec3 UNLOAD_POP_UP_OFFSET{0.0f, 0.0f, 3.5f};
  // The walk toward the throne is searched in steps of this share of the way.
  static constexpr float UNLOAD_SEARCH_STEP = 0.01f;

  // --- pickups ---
  // Where the worker hands its unit in: the museum's door for a boss-piece chest; else the point
  // on its line to the king about dropOffDistance short of him (to the next 1 %); the world
  // origin when it is already that close; its own place when there is no king.
  glm::vec3 GetUnloadPosition() const;
  // A pile of the node (or beast) this worker hit has fallen: the worker leaves its work and
  // claims every unclaimed pile of it, in the order they fell.
  void OnResourceDropped(Object_Resources* objectResource, bool isFirstIndex);
  void OnBeastDropped(Beast* beast, Worker* worker, bool isFirstIndex);
  // The piles of a node's main drop this worker caused: a gathering group's budget drops by them.
  void OnMainDropLaid(int piles);
  // Appends the pile; the first one claimed starts the walk.
  void AddPickUpNode(const ResourceDropController::DataPtr& data);
  // A new order takes the unit: a walk to a pile, still waiting or under way, gives its unit back.
  void OnOrderMove();
  // Another takes the pile over: it leaves this worker's list.
  void RemovePickUpNode(const ResourceDropController::DataPtr& data);
  // Stops a running walk to the piles and starts a new one to the first listed.
  void WalkToDropItems();
  // The walk reached its pile: the worker takes one unit on its plate and carries it home.
  virtual void OnReachDroppedItems(Worker* w);
  // The walk reached the unload point: the unit is handed in, then the next pile or the work.
  void Delivery(Worker* w);
  // Hands the carried unit to the floor at the throne and settles the current pile; with
  // isClearPickupNodes (a hurt worker) the worker lets go of every pile it claimed.
  void TransferDelivery(bool isClearPickupNodes);
  // Walks home again with what it carries (after a job, a fight or a fright).
  void ReDelivery();
  // Lets go of the piles that are fully reserved and that nobody is on the way to any more.
  void CheckPickUpStatus();
  // Back to the current target once the hands are free.
  virtual void RepeatCurrentWork();
  // Takes over a pile another member of the group claimed; failing that, walks to the group's
  // idle spot when asked.
  virtual void TryToStealOtherPickUpWork(bool isReturnToIdlePositionIfFailedToSteal);
  // The museum's door when the current trip carries a boss-piece chest and the museum has one.
  std::optional<glm::vec3> BossPieceDeliveryPosition() const;

  const std::vector<ResourceDropController::DataPtr>& PickupDatas() const { return _pickupDatas; }
  const ResourceDropController::DataPtr& PickupData() const { return _pickupData; }
  Resources_Drop_Data::Drop_Type LastDropType() const { return _lastDropType; }
  bool IsWalkingToDropItems() const;
  // A hunter whose fighting unit has not finished its hunt leaves its drops lying until its
  // group's job ends.
  bool IsHuntStillOn() const;
  // A unit is reserved on a pile the worker has not reached yet.
  bool HasPendingReservation() const { return !_reservation.expired(); }

  // The figures read the settings and database through the holder; tests may count the reads.
  int mapDamageAdjustmentReads = 0;

 private:
  void SetSpriteLayers(int layer);
  engine::Routine AnimatorWait(engine::AnimatorControllerPtr controller);

  Save_Workers::Data _ownSaveData;
  std::string _saveDataUid;
  mutable std::size_t _saveDataIndex = 0;
  float _mapDamageAdjustment = 0.0f;
  bool _isMapDamageAdjustmentFetch = false;
  Deck_Data::Step _step;
  engine::Handle<Worker> _workers;
  WanderingToKingCallback _wanderingWorkerCallback;
  WanderingDisappearCallback _wanderingWorkerDisappearCallback;
  std::shared_ptr<std::vector<BossDebuffType>> _bossDebuffTypes;
  std::shared_ptr<std::vector<float>> _bossDebuffValues;
  engine::RoutineHandle _animatorWait;

  // One unit reserved on a pile for a walk that has not reached it. Whoever ends the walk
  // without arriving (a stop, a new order, a new walk, the unit's end) gives the unit back.
  struct PileReservation {
    ResourceDropController::DataPtr data;
    engine::Handle<Worker> worker;
    bool armed = true;
    void GiveBack();
    ~PileReservation() { GiveBack(); }
  };

  engine::Routine WalkToDropItemsRoutine();
  void ReleaseReservation();
  void ShowCarriedOnPlate(const ResourceDropController::Data& data);
  // With no pile left: a group member's pile, or back to work.
  void OnHandsFree();
  void WalkToUnloadPosition();

  std::vector<ResourceDropController::DataPtr> _pickupDatas;
  ResourceDropController::DataPtr _pickupData;
  Resources_Drop_Data::Drop_Type _lastDropType = Resources_Drop_Data::Drop_Type::tomato;
  engine::RoutineHandle _walkToDropItems;
  std::weak_ptr<PileReservation> _reservation;
  // Set while the walk itself gives the order to walk to the pile.
  bool _isOrderingPileWalk = false;
};

}  // namespace thornveil
