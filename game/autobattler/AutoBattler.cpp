#include "game/autobattler/AutoBattler.hpp"

#include <algorithm>

namespace thornveil {

float AutoBattler::GetDamageReduction(float damage, bool isAttackerRange) const {
  const float cut = std::clamp(isAttackerRange ? rangeReduction : meleeReduction, 0.0f, 1.0f);
  return damage * (1.0f - cut);
}

void AutoBattler::NormalSplitShot(WorkerSense* opponent, float attackDuration, float range, bool isDeadShot) {
  lastSplitShot = {engine::Handle<WorkerSense>(opponent), attackDuration, range, isDeadShot, splitShotAmount};
  ++splitShotCount;
}

}  // namespace thornveil
