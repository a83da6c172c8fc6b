#pragma once
// The commander's controller. So far the groups the commander is working with, which a group
// waits on before it sends its members out, and the groups offered a request that it may command.
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"
#include "game/king/Deck_Data.hpp"

namespace thornveil {

class Worker_Group;

class CommanderController : public engine::Component {
 public:
  static inline engine::InstanceSlot<CommanderController> Instance;

  std::vector<engine::Handle<Worker_Group>> commandingGroups;
  std::vector<engine::Handle<Worker_Group>> readyToCommandGroups;
  // Groups whose request they could not pay; the request panel's not-enough flow adds them here
  // and to readyToCommandGroups.
  std::vector<engine::Handle<Worker_Group>> notEnoughCostGroups;

  // Also tells the groups whom the commander holds back.
  void Awake() override;
  void OnDestroy() override;

  bool IsCommanding(const Worker_Group* group) const;
  // A group was offered a request: it is ready to be commanded, listed once.
  void OnActionOrderRequested(const Deck_Data::Step& step, Worker_Group* wg, int upgradeTier, bool isCleanUpStump,
                              int farmTier, bool isHealing, int beastLv, const std::string& hint, bool isUpgrade,
                              bool isCopper);
  // A group could not pay for its request: listed once in each of the two lists.
  void OnGroupNotEnoughCost(Worker_Group* group);

 private:
  engine::Subscriptions subscriptions_;
};

}  // namespace thornveil
