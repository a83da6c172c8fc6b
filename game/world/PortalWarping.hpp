#pragma once
// The portal's travel to another world.
#include "engine/core/RunValue.hpp"

namespace thornveil {

class PortalWarping {
 public:
  // True while a warp loads the next world; the loading screen takes the portal look.
  static inline engine::RunValue<bool> isWarping = false;
};

}  // namespace thornveil
