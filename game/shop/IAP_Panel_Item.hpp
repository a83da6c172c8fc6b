#pragma once
// A shop tile. So far only the events raised after its purchases, on which the play scene saves.
#include <string>

#include "engine/core/Event.hpp"
#include "game/presentation/BasePanelStyle2.hpp"

namespace thornveil {

class IAP_Panel_Item {
 public:
  using AnalyticType = BasePanelStyle2::AnalyticType;

  static engine::Event<int, std::string>& onGemIAPSuccessBought();
  static engine::Event<AnalyticType>& onAdSuccess();
  static engine::Event<std::string, std::string, bool>& onMoneyIAPSuccessBought();
};

}  // namespace thornveil
