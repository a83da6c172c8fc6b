#include "game/visitors/CommanderInventory.hpp"

namespace thornveil {

CommanderInventory::CommanderData* CommanderInventory::GetData(int id) {
  for (auto& d : commanderDatas)
    if (d.id == id) return &d;
  return nullptr;
}

void CommanderInventory::NewDayReset() {
  for (auto& d : commanderDatas) d.timeToWatchAds = 0.0f;
}

}  // namespace thornveil
