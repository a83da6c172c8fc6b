#pragma once
// The statues of the village: which class buffs are on, the first-statue hint, and the statue
// waiting for a builder group's order, which no statue is until statues are ordered.
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"
#include "game/units/Worker_Group_Types.hpp"

namespace thornveil {

class Object_Resources;
class Statue;
class Worker_Group;

class StatueController : public engine::Component {
 public:
  static constexpr float STATUE_HINT_OFFSET = 11.0f;
  static constexpr float STATUE_HINT_ZOOM = 21.0f;

  struct AwaitToOrder {
    engine::Handle<Worker_Group> wg;
    engine::Handle<Statue> statue;
  };

  static inline engine::InstanceSlot<StatueController> Instance;

  // Registers a statue once.
  void AddStatueToList(Statue* statue);
  // Built statues among the registered ones.
  int GetUnlockedStatueCount();
  // Whether the first registered statue of the class has time left; false without one.
  bool IsWorkerClassBuffActive(worker_group::Classes classes);
  // With isGetNewOne false, the statue already waiting for this group's order, or none.
  Object_Resources* GetReadyToOrderStatue(Worker_Group* group, bool isGetNewOne);
  // Points the player at the first built statue until one has been tapped.
  void CheckTutorial();
  const std::vector<engine::Handle<Statue>>& Statues() const { return _statues; }

  void Awake() override;
  void OnDestroy() override;

 private:
  void DropGone();

  std::vector<engine::Handle<Statue>> _statues;
  std::vector<AwaitToOrder> _awaitToOrders;
  engine::Subscriptions _subs;
};

}  // namespace thornveil
