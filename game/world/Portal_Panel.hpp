#pragma once
// The portal panel. For now only the flag raised while a warp between worlds runs.
#include "engine/core/RunValue.hpp"
#include "game/presentation/Base_Panel.hpp"

namespace thornveil {

class Portal_Panel : public Base_Panel {
 public:
  static inline engine::RunValue<bool> isWarping = false;
};

}  // namespace thornveil
