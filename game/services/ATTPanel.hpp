#pragma once
// The tracking pre-prompt panel. So far only the event of its next button.
#include "engine/core/Event.hpp"

namespace thornveil {

class ATTPanel {
 public:
  static engine::Event<>& onATTPanelNextBtnTap() {
    static engine::Event<> e;
    return e;
  }
};

}  // namespace thornveil
