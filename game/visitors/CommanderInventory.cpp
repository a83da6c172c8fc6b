/*
 * Looks commanders up by id and, as time passes, runs down their heal timers and reports the
 * rested ones.
 */
#include "game/visitors/CommanderInventory.hpp"

#include "game/visitors/Wiseman_Healing_Controller.hpp"

namespace thornveil {

CommanderInventory::CommanderData* CommanderInventory::GetData(int id) {
  for (auto& d : commanderDatas)
    if (d.id == id) return &d;
  return nullptr;
}

void CommanderInventory::NewDayReset() {
  for (auto& d : commanderDatas) d.timeToWatchAds = 0.0f;
}

void CommanderInventory::Healing(float timePass) {
  for (auto& d : commanderDatas) {
    // Commanders already at zero are skipped, so each recovery is reported once: 5 left with 8
    // passed gives 0 and one entry.
    if (!(d.healTimer > 0.0f)) continue;
    d.healTimer = d.healTimer - timePass > 0.0f ? d.healTimer - timePass : 0.0f;
    if (d.healTimer > 0.0f) continue;
    d.isHurt = false;
    d.isTire = false;
    Wiseman_Healing_Controller::restedWorkerGroup->push_back(
        d.uid + "_" + std::string(engine::json::EnumToName(d.worker_Group_Type)));
  }
}

}  // namespace thornveil
