#pragma once
// A worker unit: its class and class record, as effects, sounds and the roster read them, and
// what scripted scenes ask of it.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/RunValue.hpp"
#include "game/data/Resources_Drop_Data.hpp"
#include "game/units/Base_Object.hpp"
#include "game/units/Worker_Group_Types.hpp"
#include "game/world/ResourceDropController.hpp"

namespace thornveil {

class Beast;
class Object_Resources;
class Worker_Data;
class Worker_Group;

class Worker : public Base_Object {
 public:
  static constexpr int CUTSCENE_CAPACITY = 9999;

  // The museum's delivery spot for boss-piece chests, none without a museum or spot; the museum
  // installs it.
  static inline engine::RunValue<std::function<std::optional<glm::vec3>()>> museumDeliveryPosition;

  worker_group::Classes classes = worker_group::Classes::Miner;
  worker_group::SubClasses subClasses = worker_group::SubClasses::None;
  // The class record from the database; empty for units built without one.
  const Worker_Data* workerData = nullptr;

  // The tier: an advanced worker, or a hero above it.
  bool isAdvanced = false;
  bool isHero = false;
  // A recruit still wandering the map before it joins.
  bool isWanderingWorker = false;
  // On its way to pick something up (a drop, a chest).
  bool isGoingToPickup = false;
  // Injured in a battle; an injured worker carries nothing on show.
  bool isHurt = false;
  // Taken off the walking speed by a boss's slowing aura.
  float movementSpeedBossDebuff = 0.0f;
  // The group the worker belongs to; empty for a worker on its own.
  engine::Handle<Worker_Group> workerGroup;

  // Tells the drop spawner how a worker hears of the piles it caused.
  Worker();

  worker_group::Classes Classes() const { return classes; }
  worker_group::SubClasses SubClasses() const { return subClasses; }
  bool IsAdvanced() const { return isAdvanced; }
  bool IsHero() const { return isHero; }
  bool IsGoingToPickup() const { return isGoingToPickup; }
  bool IsHurt() const { return isHurt; }
  // 1 plus the unit's summed effects; the callers subtract the penalties themselves.
  float GetMovementSpeedBuffMultiplier() const;
  // The walk's penalty from the group's stamina band, 0 without group or band.
  float GetMovementSpeedStaminaPenaltyValue() const;
  float GetMovementSpeedBossDebuffValue() const { return movementSpeedBossDebuff; }
  float GetAttackSpeedBuffMultiplier() const;
  // The summed slowdowns, as a positive number.
  float GetAttackSpeedDebuffMultiplier() const;

  // Where the worker hands its unit in: the museum's door for a boss-piece chest; else the point
  // on its line to the king about dropOffDistance short of him; the world origin when it is
  // already that close; its own place when there is no king.
  glm::vec3 GetUnloadPosition() const;
  // Readies a worker for a scripted scene: its walking speed, an empty stock that holds
  // CUTSCENE_CAPACITY, and the idle state.
  void InitializeByCutscene(float moveSpeed);
  // Stops what the worker is doing; so far that is its walk.
  void StopAllWork();
  // The group the worker acts in now.
  Worker_Group* DynamicWorkerGroup() const { return workerGroup.Get(); }
  // An ordinary walk of the worker has ended.
  virtual void OnMoved(Worker* /*worker*/) {}

  // ---- carrying: one unit a trip, from the pile to the unload point short of the throne ----
  static constexpr float PICKUP_STOP_DISTANCE = 0.1f;
  static constexpr float PLATE_HEIGHT_OFFSET = -0.25f;
  static constexpr float POP_UP_TIMER = 1.0f;
  // The minus-one over a pile, and the plus over the king.
  static constexpr glm::vec3 PICKUP_POP_UP_OFFSET{1.5f, 0.0f, 3.5f};
  static constexpr glm::vec3 UNLOAD_POP_UP_OFFSET{0.0f, 0.0f, 3.5f};
  // The walk toward the throne is searched in steps of this share of the way.
  static constexpr float UNLOAD_SEARCH_STEP = 0.01f;

  // A pile of the node (or beast) this worker hit has fallen: the worker leaves its work and
  // claims every unclaimed pile of it, in the order they fell.
  void OnResourceDropped(Object_Resources* objectResource, bool isFirstIndex);
  void OnBeastDropped(Beast* beast, Worker* worker, bool isFirstIndex);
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
  virtual bool IsHuntStillOn() const { return false; }
  // A unit is reserved on a pile the worker has not reached yet.
  bool HasPendingReservation() const { return !_reservation.expired(); }

 private:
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
