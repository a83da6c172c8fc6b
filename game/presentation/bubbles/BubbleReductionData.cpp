/*
 * Finds snooze settings by scanning the rows in order, so the first row of a type wins.
 */
#include "game/presentation/bubbles/BubbleReductionData.hpp"

namespace thornveil {

// A next-session row ignores its hideTimer: with 60 there it still gives 3600.
float BubbleReductionData::GetTimer(BubbleReductionInventory::ReductionType reductionType) const {
  for (auto& d : datas)
    if (d.reductionType == reductionType) return d.isNextSession ? NEXT_SESSION_TIMER : d.hideTimer;
  return DEFAULT_TIMER;
}

bool BubbleReductionData::IsNextSession(BubbleReductionInventory::ReductionType reductionType) const {
  for (auto& d : datas)
    if (d.reductionType == reductionType) return d.isNextSession;
  return false;
}

}  // namespace thornveil
