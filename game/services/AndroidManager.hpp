#pragma once
// The bridge to the device's haptics: a short pulse, switched off for the rest of the run once
// the device fails one. The desktop build has no motor: it counts the pulses asked for.
#include "engine/core/RunValue.hpp"

namespace thornveil {

class AndroidManager {
 public:
  static inline engine::RunValue<int> hapticFeedbackCount = 0;
  static inline engine::RunValue<bool> isHapticFailed = false;
  static void HapticFeedback();
};

}  // namespace thornveil
