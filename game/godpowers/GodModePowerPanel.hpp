#pragma once
// The god-power panel. So far only the flag that is set while a power is being cast.
#include "engine/core/RunValue.hpp"

namespace thornveil {

class GodModePowerPanel {
 public:
  static inline engine::RunValue<bool> isUsing = false;
};

}  // namespace thornveil
