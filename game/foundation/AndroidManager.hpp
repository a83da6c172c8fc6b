#pragma once
// The device's haptics: a short pulse on a tap that asks for one. The desktop build has no
// motor; the pulses are counted so the settings that switch them off can be seen working.
#include <cstddef>

namespace thornveil {

class AndroidManager {
 public:
  static void HapticFeedback();
  // Pulses asked for since the last reset.
  static std::size_t HapticCount();
  static void ResetHapticCount();
};

}  // namespace thornveil
