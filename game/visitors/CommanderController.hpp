#pragma once
// The commander's controller. So far the groups the commander is working with, which a group
// waits on before it sends its members out, and the groups offered a request that it may command.
#include <string>
#include <vector>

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

  // Also tells the groups whom the commander holds back.
  void Awake() override;
  void OnDestroy() override { Instance.Release(this); }

  bool IsCommanding(const Worker_Group* group) const;
  // A group was offered a request: it is ready to be commanded, listed once.
  void OnActionOrderRequested(const Deck_Data::Step& step, Worker_Group* wg, int upgradeTier, bool isCleanUpStump,
                              int farmTier, bool isHealing, int beastLv, const std::string& hint, bool isUpgrade,
                              bool isCopper);
};

}  // namespace thornveil
