#include "game/shop/IAP_Controller.hpp"

#include "engine/core/Engine.hpp"

namespace thornveil {

engine::InstanceSlot<IAP_Controller> IAP_Controller::Instance;

engine::Event<>& IAP_Controller::onProductCatalogReady() {
  static engine::Event<> e;
  return e;
}

engine::Event<const std::string&>& IAP_Controller::onIAPPurchaseSuccess() {
  static engine::Event<const std::string&> e;
  return e;
}

engine::Event<IAP_Controller::RestorePurchaseState>& IAP_Controller::onRestorePurchase() {
  static engine::Event<RestorePurchaseState> e;
  return e;
}

void IAP_Controller::RestorePurchases() {
  ++restorePurchasesCount;
  auto* engine = engine::Engine::CurrentOrNull();
  if (!engine) return;
  for (RestorePurchaseState state : restoreAnswers) engine->Post([state] { onRestorePurchase().Raise(state); });
}

}  // namespace thornveil
