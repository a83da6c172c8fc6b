/*
 * Fills the static hooks of the request bubbles with small functions that pass each question or
 * tap on to the king, the cost calculation or the request panel. The functions capture nothing and
 * fetch the king or panel on each call, so Install may run before either exists.
 */
#include "game/king/Worker_Group_Hover_Links.hpp"

#include "game/king/CostUtilities.hpp"
#include "game/king/King.hpp"
#include "game/king/Request_Panel.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_Group_Hover.hpp"

namespace thornveil {

void Worker_Group_Hover_Links::Install() {
  using Hover = Worker_Group_Hover;
  Hover::calculateCost = [](const Hover& hover) { return CostUtilities::Calculate(hover); };
  Hover::isHadAvailableCutterResource = [](worker_group::Classes classes) {
    const King* king = King::Instance.Get();
    // Without a king the answer is yes, so a missing king does not hold back a cutter's request.
    return !king || king->IsHadAvailableCutterResource(classes);
  };
  Hover::isAnyBuilderUpgradingTarget = [](const Worker_Group* group) {
    const King* king = King::Instance.Get();
    // Here a missing king or group means no, the opposite default to the resource question above.
    return king && group && king->IsAnyBuilderUpgradingTarget(group->TargetToUpgrade(), group);
  };
  Hover::isAnyPanelOpen = [] {
    const Request_Panel* panel = Request_Panel::Instance.Get();
    return panel && panel->IsAnyPanelOpen();
  };
  Hover::openRequest = [](bool isFromLogin, bool isAutoTap, Worker_Group* group, const Deck_Data::Step& step, int tier,
                          bool isCleanUpStump, int farmTier, bool isHealing, int beastLv, const std::string& hint,
                          bool isMarble, float adTime) {
    // A tap is dropped when there is no request panel.
    if (Request_Panel* panel = Request_Panel::Instance.Get())
      panel->OnWorkerGroupBubbleTap(isFromLogin, isAutoTap, group, step, tier, isCleanUpStump, farmTier, isHealing,
                                    beastLv, hint, isMarble, adTime);
  };
}

}  // namespace thornveil
