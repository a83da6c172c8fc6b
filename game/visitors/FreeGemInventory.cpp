#include "game/visitors/FreeGemInventory.hpp"

namespace thornveil {

engine::Event<std::string>& FreeGemInventory::onCooldownEnd() {
  static engine::Event<std::string> e;
  return e;
}

void FreeGemInventory::OnTimePass(float timePass) {
  for (auto& d : freeGemDatas) {
    if (d.adWatchAmount <= 0) continue;
    d.cooldown = d.cooldown - timePass > 0.0f ? d.cooldown - timePass : 0.0f;
    if (d.cooldown > 0.0f) continue;
    d.adWatchAmount = 0;
    onCooldownEnd().Raise(d.uid);
  }
}

}  // namespace thornveil
