#include "game/shop/IAP_Controller.hpp"

namespace thornveil {

engine::InstanceSlot<IAP_Controller> IAP_Controller::Instance;

engine::Event<>& IAP_Controller::onProductCatalogReady() {
  static engine::Event<> e;
  return e;
}

}  // namespace thornveil
