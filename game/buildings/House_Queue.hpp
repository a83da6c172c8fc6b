#pragma once
// A house's healing queue. Hurt or tired workers sent to the house become its users: the first
// walks to the door, the others wait on spots around the house. Up to the bed count go in
// together as one batch under one heal timer; when it runs out the batch comes out healed,
// rejoins its groups and the next waiting worker is called to the door.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Engine.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"

namespace thornveil {

class Action_Timer;
class Hotspring;
class HotspringRestingVisual;
class House_Queue_Position;
class Object_Resources;
class Worker;
class Worker_Group;

class House_Queue : public engine::Component {
 public:
  static constexpr int QUEUE_PER_BED = 24;
  static constexpr float MINIMUM_TIME_PASSED_HEAL_TIMER = 0.1f;
  static constexpr float BASE_HOUSE_RARITY = 1000000.0f;
  static constexpr float HOUSE_LEVEL_RARITY_MULTIPLIER = 100.0f;
  static constexpr float BED_LEVEL_RARITY_MULTIPLIER = 1.0f;
  // How close a worker comes to the door, a waiting spot or the bed.
  static constexpr float STOP_DISTANCE = 0.1f;

  // Set on the house's object; any may be missing.
  engine::Handle<Object_Resources> _objectResources;
  engine::Handle<House_Queue_Position> _houseQueuePosition;
  engine::Handle<engine::GameObject> _infrontOfBuilding;
  engine::Handle<Action_Timer> _actionTimer;
  std::vector<engine::Handle<engine::GameObject>> _objZzBox;
  std::vector<engine::Handle<engine::GameObject>> _objZzBoxUsing;
  engine::Handle<Hotspring> _hotspring;
  engine::Handle<HotspringRestingVisual> _hotspringRestingVisual;

  // A fixed bed count; below 0 the beds come from the stamina table for the house.
  int bedAmount = -1;
  // Workers lying in the house's beds: always users too.
  std::vector<engine::Handle<Worker>> workersInHouse;
  // Every worker the house serves: those inside and those waiting, in arrival order.
  std::vector<engine::Handle<Worker>> usingWorkers;
  bool isInitialized = false;

  // What a run's summary reads: batches ended and workers healed by every house.
  static inline engine::RunValue<int> batchesEnded = 0;
  static inline engine::RunValue<int> workersHealed = 0;
  // Batches the healing wiseman's instant heal ended.
  static inline engine::RunValue<int> healerBatches = 0;

  // The healing registry's side, set by the registry while it stands: register and forget a
  // house, is the worker a user of any registered house, the best house with room, and the
  // count of workers the healer let off at once.
  struct Registry {
    std::function<void(House_Queue*)> addHouse;
    std::function<void(const House_Queue*)> removeHouse;
    std::function<bool(const Worker*)> isWorkerAssignedToHouse;
    std::function<Object_Resources*(const std::vector<Object_Resources*>&, bool)> getNearestHouse;
    std::function<void(int)> addHealCount;
    // Moves workers queuing at a crowded house into an empty one.
    std::function<void()> fillEmptyHouse;
  };
  static inline engine::RunValue<Registry> registry;
  // How much faster workers rest; set by the museum's buffs.
  static inline engine::RunValue<std::function<float()>> restSpeedMultiplier;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  Object_Resources* ObjectResources() const;
  HotspringRestingVisual* RestingVisual() const { return _hotspringRestingVisual.Get(); }
  const std::vector<engine::Handle<Worker>>& UsingWorkers() const { return usingWorkers; }
  const std::vector<engine::Handle<Worker>>& WorkersInHouse() const { return workersInHouse; }
  float HealTimer() const { return _healTimer; }
  bool IsUsing() const { return _isUsing; }
  bool IsUser(const Worker* worker) const;
  bool IsInside(const Worker* worker) const;

  int GetMaxBedAmount() const;
  // Beds minus the workers in the house, never below 0.
  int GetAvailableBed() const;
  int GetMaxQueuingAmount() const { return QUEUE_PER_BED; }
  // The workers waiting outside: users minus those inside, never below 0.
  int GetCurrentQueuingAmount() const;
  int GetAvailableQueue() const { return QUEUE_PER_BED - GetCurrentQueuingAmount(); }
  // A hotspring not yet usable, or 24 waiting.
  bool IsQueuingFull() const;
  bool IsHotspringUnlocked() const;
  bool IsBedFull() const;
  bool IsBedFullPlusQueueAmount() const;
  bool IsBedUpgradeInProcess() const;
  // Lower ranks first: a usable hotspring, then higher level, more beds, nearer the centre.
  float GetHouseHealRarity() const;

  // The house stands built: it joins the healing registry.
  void Initialize();
  // At start-up: a house that already stands is initialised.
  void OnInitialize();
  // Queues hurt or tired workers; stops at a full queue, skips workers another house serves.
  void Add(const std::vector<Worker*>& workers);
  // Ends healing at once, for an upgrade of the house, the healer or a skipped timer.
  void ForceHeal(bool isHealQueueToo, bool isFromUpgrade, bool isFromWiseman);
  // Moves one idle waiting worker to an empty house's queue.
  void SplitWorkers(Object_Resources* emptyHouse);
  // A builder finished the house's bed pile: one more bed upgrade, the house unmarked and its
  // upgrade bubble asked again.
  void OnBuildingFinishUpgrade(Worker* worker);
  float GetBuildingHealTimer(bool isInjured) const;
  // The batch's time: the smallest of the house's own and every user's saved timer.
  float GetLowestHealTimer(bool isInjured);
  void UpdateBar();
  // Calls the next hurt or tired waiting worker to the door; lets go those healed meanwhile.
  void BringMoreQueue();
  void HideHealingBubble();
  void RefreshHouseHealingUpgradeBubble();
  void PlayHealingAnimation();
  void HotspringVisualize(Worker* worker);
  void UpdateZzBar();
  void OnReachInfrontOfBuilding(Worker* worker);
  void OnMoved(Worker* worker);
  void OnReachHouse(Worker* worker);
  void OnReachHouseFillIn(Worker* worker);
  // Time away counts down a running batch, to no less than a moment.
  void OnGameFocused(int secondPassed, bool isFromFocus);

  // The run summary's "healing": each house's users, workers inside and timer, the no-house
  // list, the batches ended and the workers healed.
  static void RegisterSummary(engine::Engine& engine);
  static std::string SummaryJson(engine::Engine& engine);

  // Lends the king's upgrade order the heal of the workers waiting at a house node.
  static void RegisterUpgradeHook();

 private:
  void WalkToDoor(Worker* worker);
  void DropDestroyed();
  glm::vec3 HousePosition() const;
  // Gives the worker's temporary group back to its main group; the group to tell afterwards.
  static Worker_Group* HandBack(Worker* worker);
  static void RunJobDone(const std::vector<engine::Handle<Worker_Group>>& groups);
  static void Collect(std::vector<engine::Handle<Worker_Group>>& groups, Worker_Group* group);

  bool _isUsing = false;
  float _healTimer = 0.0f;
  engine::Subscription _onInit, _onTimePassed;
};

}  // namespace thornveil
