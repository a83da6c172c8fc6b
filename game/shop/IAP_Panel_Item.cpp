#include "game/shop/IAP_Panel_Item.hpp"

namespace thornveil {

engine::Event<int, std::string>& IAP_Panel_Item::onGemIAPSuccessBought() {
  static engine::Event<int, std::string> e;
  return e;
}
engine::Event<IAP_Panel_Item::AnalyticType>& IAP_Panel_Item::onAdSuccess() {
  static engine::Event<AnalyticType> e;
  return e;
}
engine::Event<std::string, std::string, bool>& IAP_Panel_Item::onMoneyIAPSuccessBought() {
  static engine::Event<std::string, std::string, bool> e;
  return e;
}

}  // namespace thornveil
