#include "game/world/Portal_Inventory.hpp"

namespace thornveil {

engine::Event<int>& Portal_Inventory::onUnlock() {
  static engine::Event<int> e;
  return e;
}

void Portal_Inventory::AddData(int worldIndex) {
  for (const auto& d : datas)
    if (d.worldIndex == worldIndex) return;
  Data d;
  d.worldIndex = worldIndex;
  datas.push_back(d);
}

void Portal_Inventory::Unlock(int worldIndex) {
  for (auto& d : datas) {
    if (d.worldIndex != worldIndex) continue;
    d.isUnlocked = true;
    d.isComplete = false;
    onUnlock().Raise(worldIndex);
    return;
  }
}

}  // namespace thornveil
