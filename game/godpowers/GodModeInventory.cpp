#include "game/godpowers/GodModeInventory.hpp"

#include <algorithm>

namespace thornveil {

void GodModeInventory::TimePass(float seconds) {
  if (!(seconds > 0.0f)) return;
  for (auto& d : datas) {
    if (d.amount >= d.amountMax) {
      d.cooldown = 0.0f;
      continue;
    }
    if (d.cooldownMax <= 0.0f) {
      d.amount = d.amountMax;
      d.cooldown = 0.0f;
      continue;
    }
    float left = seconds;
    // The charge being refilled needs the rest of its cooldown; later ones a full run each.
    float running = d.cooldown > 0.0f ? d.cooldown : d.cooldownMax;
    while (d.amount < d.amountMax && left >= running) {
      left -= running;
      ++d.amount;
      running = d.cooldownMax;
    }
    d.cooldown = d.amount < d.amountMax ? running - left : 0.0f;
  }
}

}  // namespace thornveil
