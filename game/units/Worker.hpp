#pragma once
// A worker unit: its class and class record, as effects, sounds and the roster read them, and
// what scripted scenes ask of it.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Handle.hpp"
#include "game/units/Base_Object.hpp"
#include "game/units/Worker_Group_Types.hpp"
#include "game/world/ResourceDropController.hpp"

namespace thornveil {

class Beast;
class Object_Resources;
class OverlayClasses;
class Worker_Data;
class Worker_Explorer;
class Worker_Group;
class Worker_Tick;

class Worker : public Base_Object {
 public:
  // How far from the king, on the side the worker comes from, it drops what it carries.
  static constexpr float UNLOAD_DISTANCE_FROM_KING = 3.0f;
  static constexpr int CUTSCENE_CAPACITY = 9999;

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
  // Parts of the unit object; the overlay class only on dino workers.
  engine::Handle<Worker_Tick> worker_Tick;
  engine::Handle<Worker_Explorer> worker_Explorer;
  engine::Handle<OverlayClasses> _overlayClasses;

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

  // The worker's own position when there is no king.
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

  // A pile of the node (or beast) this worker hit has fallen: the worker leaves its work and
  // claims every unclaimed pile of it, in the order they fell.
  void OnResourceDropped(Object_Resources* objectResource, bool isFirstIndex);
  void OnBeastDropped(Beast* beast, Worker* worker, bool isFirstIndex);
  void AddPickUpNode(const ResourceDropController::DataPtr& data);
  // Lets go of the piles that are fully reserved and that nobody is on the way to any more.
  void CheckPickUpStatus();
  const std::vector<ResourceDropController::DataPtr>& PickupDatas() const { return _pickupDatas; }

 private:
  std::vector<ResourceDropController::DataPtr> _pickupDatas;
};

}  // namespace thornveil
