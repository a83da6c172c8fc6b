#pragma once
// The panel where a visiting recruit is hired. So far only the event raised on a hire.
#include "engine/core/Event.hpp"

namespace thornveil {

class NewWorkerPanel {
 public:
  enum class TradeType : int { None = 0, Normal = 1, Special = 2, Explorer = 3 };

  static inline engine::Event<TradeType> onSuccessTrade;
};

}  // namespace thornveil
