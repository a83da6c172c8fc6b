#pragma once
// The healing wiseman's registry, one in every world scene: the houses workers heal and rest in,
// which workers are sent to one, and the groups whose workers finished resting while the player
// was away, which saved heal timers append to.
#include <string>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class Object_Resources;
class Worker;

class Wiseman_Healing_Controller : public engine::Component {
 public:
  static constexpr const char* WISEMAN_HEALER_UID = "wisemanHealerTimer";
  static inline engine::InstanceSlot<Wiseman_Healing_Controller> Instance;
  static engine::RunValue<std::vector<std::string>> restedWorkerGroup;

  // The houses with room, in the order they were built; filled by the houses.
  std::vector<engine::Handle<Object_Resources>> availableHouses;
  // Workers a house has taken in to heal or rest.
  std::vector<engine::Handle<Worker>> workersAssignedToHouse;

  void Awake() override;
  void OnDestroy() override;

  bool IsWorkerAssignedToHouse(const Worker* worker) const;
  // Taken in by a house and still healing there (hidden inside, out of every reaction).
  bool IsWorkerSleepInHouse(const Worker* worker) const;
  // A house with room that is not in holdingResources, or null.
  Object_Resources* GetNearestHouse(const std::vector<Object_Resources*>& holdingResources,
                                    bool isFullReturnable) const;
  static bool IsRestedWhileAway(const std::string& workerGroupName);
};

}  // namespace thornveil
