/*
 * Counts the reward cooldowns down by the elapsed seconds; 5 left after 8 seconds gives 0, not -3.
 */
#include "game/museum/MuseumEntranceRewardInventory.hpp"

#include <algorithm>

namespace thornveil {

void MuseumEntranceRewardInventory::TimePass(double seconds) {
  for (auto& d : datas) d.cooldown = static_cast<float>(std::max(0.0, static_cast<double>(d.cooldown) - seconds));
}

}  // namespace thornveil
