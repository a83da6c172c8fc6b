#include "game/autobattler/AutoBattler.hpp"

#include <algorithm>

namespace thornveil {

float AutoBattler::GetDamageReduction(float damage, bool isAttackerRange) const {
  const float cut = std::clamp(isAttackerRange ? rangeReduction : meleeReduction, 0.0f, 1.0f);
  return damage * (1.0f - cut);
}

}  // namespace thornveil
