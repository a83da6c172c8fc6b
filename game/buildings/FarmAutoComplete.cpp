/*
 * Deals each present plot one finishing hit, then has the last group check its job; the king's
 * upgrade order reaches this through a static hook.
 */
#include "game/buildings/FarmAutoComplete.hpp"

#include "game/king/King.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Group.hpp"

namespace thornveil {

void FarmAutoComplete::AutoComplete() {
  Object_Resources_Group* plots = group.Get();
  if (!plots || plots->Resources().empty()) return;
  // A copy: a finished plot may change the group's list.
  const auto nodes = plots->Resources();
  for (const auto& h : nodes)
    if (Object_Resources* plot = h.Get()) plot->Gathering(COMPLETE_DAMAGE, nullptr, false);
  Worker_Group* last = plots->LastWorkerGroup();
  // Comes after the loop so the check meets plots already hit; without a last group or a first
  // worker it is skipped.
  if (Worker* first = last ? last->FirstWorker() : nullptr) last->IsJobDone(first, false, false, false);
}

void FarmAutoComplete::RegisterUpgradeHook() {
  King::upgradeHooks.autoCompleteFarm = [](Object_Resources_Group& plots) {
    // False tells the caller that this group has no farm component to finish.
    FarmAutoComplete* farm = plots.GetFarmAutoComplete();
    if (!farm) return false;
    farm->AutoComplete();
    return true;
  };
}

}  // namespace thornveil
