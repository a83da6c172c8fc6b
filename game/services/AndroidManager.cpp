/*
 * Counts the pulses asked for until isHapticFailed is set, then ignores them.
 */
#include "game/services/AndroidManager.hpp"

namespace thornveil {

void AndroidManager::HapticFeedback() {
  if (isHapticFailed) return;
  hapticFeedbackCount = hapticFeedbackCount + 1;
}

}  // namespace thornveil
