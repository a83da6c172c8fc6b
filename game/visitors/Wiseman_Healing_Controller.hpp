#pragma once
// The healing wiseman's registry, one in every world scene: the houses workers heal and rest in,
// which workers are sent to one, and the groups whose workers finished resting while the player
// was away, which saved heal timers append to.
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"
#include "game/data/Stamina_List.hpp"
#include "game/foundation/Base_Timer_Inventory.hpp"
#include "game/king/Deck_Data.hpp"

namespace thornveil {

class House_Queue;
class Object_Resources;
class Worker;

class Wiseman_Healing_Controller : public engine::Component {
 public:
  static constexpr const char* WISEMAN_HEALER_UID = "wisemanHealerTimer";
  static inline engine::InstanceSlot<Wiseman_Healing_Controller> Instance;
  static engine::RunValue<std::vector<std::string>> restedWorkerGroup;

  // Workers the healer lets off at once, over a visit; the houses add to it.
  static inline engine::RunValue<int> healCount = 0;

  // Nodes that count as houses with room without a queue of their own (a unit's own rest spot).
  std::vector<engine::Handle<Object_Resources>> availableHouses;
  // Workers that count as sent to a house besides the users of the registered queues.
  std::vector<engine::Handle<Worker>> workersAssignedToHouse;

  void Awake() override;
  void OnDestroy() override;

  // Registers a built house once; the list is sorted again when its size changes.
  void AddHouseToList(House_Queue* houseQueue);
  void RemoveHouseFromList(const House_Queue* houseQueue);
  // A user (inside or waiting) of any registered house.
  bool IsWorkerAssignedToHouse(const Worker* worker) const;
  // Inside a house and healing there (hidden, out of every reaction).
  bool IsWorkerSleepInHouse(const Worker* worker) const;
  // The best-ranked usable house not held: first one with a bed for one more user, else one
  // whose queue has room (any usable one with isFullReturnable); null when none.
  House_Queue* GetAvailableHouse(const std::vector<Object_Resources*>& holdingHouses, bool isFullReturnable) const;
  // The node of GetAvailableHouse, or null.
  Object_Resources* GetNearestHouse(const std::vector<Object_Resources*>& holdingResources,
                                    bool isFullReturnable) const;
  bool IsHouseConditionPass(const House_Queue& house, const std::vector<Object_Resources*>& holdingHouses) const;
  int HealingWorkerAmount() const;
  int HealingInHouseWorkerAmount() const;
  bool IsHadHouse() const;
  std::vector<House_Queue*> HouseQueues() const;
  void ForceSortHouse() const;
  // Moves waiting workers from the house with the most waiting to an empty house.
  void FillEmptyHouse();
  static bool IsRestedWhileAway(const std::string& workerGroupName);

  // The healer's visit: his timer is made once stamina is unlocked in this world; at each
  // time-out he comes while someone heals in a house and no healer is here, and the timer is
  // armed again either way.
  static Deck_Data::Step HealerStep();
  void OnStaminaUnlocked();
  void OnHealerTimerTimeOut(const Base_Timer_Inventory::Data& data);
  void SpawnWisemanHealer();
  static bool IsHealerPresent();

 private:
  void SortWhenCountChanged() const;

  mutable std::vector<engine::Handle<House_Queue>> _houseQueues;
  mutable std::size_t _lastHouseAmount = 0;
  engine::Subscriptions subscriptions_;

  static const Stamina_List* Tuning();
};

}  // namespace thornveil
