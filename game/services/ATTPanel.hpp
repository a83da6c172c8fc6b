#pragma once
// The tracking pre-prompt panel. So far only the event of its next button.
#include "engine/core/Event.hpp"
#include "game/foundation/Scene_Events.hpp"

namespace thornveil {

class ATTPanel {
 public:
  static engine::Event<>& onATTPanelNextBtnTap() { return Scene_Events::onATTPanelNextBtnTap; }
};

}  // namespace thornveil
