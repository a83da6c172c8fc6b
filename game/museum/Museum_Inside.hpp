#pragma once
// The museum interior scene. So far only whether its view may be dragged and the event raised
// once it is prepared, just before it fades in.
#include "engine/core/Event.hpp"
#include "engine/core/RunValue.hpp"

namespace thornveil {

class Museum_Inside {
 public:
  static inline engine::RunValue<bool> isDragable = false;
  static inline engine::Event<> onMuseumEnter;
};

}  // namespace thornveil
