#pragma once
// The panel where a visiting recruit is hired. So far only the event raised on a hire.
#include "engine/core/Event.hpp"
#include "game/foundation/Scene_Events.hpp"

namespace thornveil {

class NewWorkerPanel {
 public:
  using TradeType = new_worker_panel::TradeType;

  static inline engine::Event<TradeType>& onSuccessTrade = Scene_Events::onSuccessTrade;
};

}  // namespace thornveil
