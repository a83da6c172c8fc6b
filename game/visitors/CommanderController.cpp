/*
 * Keeps the lists of groups the commander is busy with or may take on, and ties them to the king's
 * request flow. Awake installs hooks on Worker_Group and Deck_Step_Runner and subscribes to the
 * request panel; offers and failed payments then reach the handlers, which file the group in the
 * lists. IsCommanding answers the hook on Worker_Group from commandingGroups.
 */
#include "game/visitors/CommanderController.hpp"

#include <algorithm>

#include "game/king/Deck_Step_Runner.hpp"
#include "game/king/Request_Panel.hpp"
#include "game/units/Worker_Group.hpp"

namespace thornveil {

void CommanderController::Awake() {
  Instance.Claim(this);
  // The commander's service after its hire comes with the commander's own flow.
  subscriptions_ += Request_Panel::onCommanderHired.Subscribe([](Worker*) {});
  // This hook and the next capture nothing and look the commander up on each call, so with no
  // commander in Instance they answer false or do nothing.
  Worker_Group::isCommanderCommanding = [](const Worker_Group* group) {
    const CommanderController* commander = Instance.Get();
    return commander && commander->IsCommanding(group);
  };
  Deck_Step_Runner::commanderOrderRequested = [](const Deck_Data::Step& step, Worker_Group* wg, int upgradeTier,
                                                 bool isCleanUpStump, int farmTier, bool isHealing, int beastLv,
                                                 const std::string& hint, bool isUpgrade, bool isCopper) {
    if (CommanderController* commander = Instance.Get())
      commander->OnActionOrderRequested(step, wg, upgradeTier, isCleanUpStump, farmTier, isHealing, beastLv, hint,
                                        isUpgrade, isCopper);
  };
  subscriptions_ += Request_Panel::onGroupNotEnoughCost.Subscribe([this](Worker_Group* g) { OnGroupNotEnoughCost(g); });
}

void CommanderController::OnDestroy() {
  // The not-enough-cost handler captures this, so the subscriptions must end before the object
  // does.
  subscriptions_.Clear();
  Instance.Release(this);
}

namespace {
void AddOnce(std::vector<engine::Handle<Worker_Group>>& list, Worker_Group* group) {
  // Handles that test false are passed over, so a duplicate is judged among the valid entries
  // alone.
  for (const auto& h : list)
    if (h && h.Raw() == group) return;
  list.emplace_back(group);
}
}  // namespace

void CommanderController::OnGroupNotEnoughCost(Worker_Group* group) {
  if (!group) return;
  AddOnce(notEnoughCostGroups, group);
  AddOnce(readyToCommandGroups, group);
}

void CommanderController::OnActionOrderRequested(const Deck_Data::Step&, Worker_Group* wg, int, bool, int, bool, int,
                                                 const std::string&, bool, bool) {
  if (wg) AddOnce(readyToCommandGroups, wg);
}

bool CommanderController::IsCommanding(const Worker_Group* group) const {
  return group && std::any_of(commandingGroups.begin(), commandingGroups.end(),
                              [&](const engine::Handle<Worker_Group>& h) { return h && h.Raw() == group; });
}

}  // namespace thornveil
