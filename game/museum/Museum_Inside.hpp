#pragma once
// The museum interior scene. So far only whether its view may be dragged and the event raised
// once it is prepared, just before it fades in.
#include "engine/core/Event.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/foundation/Scene_Modes.hpp"

namespace thornveil {

class Museum_Inside {
 public:
  static inline auto& isDragable = Scene_Modes::isMuseumInsideDragable;
  static inline engine::Event<>& onMuseumEnter = Scene_Events::onMuseumEnter;
};

}  // namespace thornveil
