#include "game/shop/IAP_Controller.hpp"

namespace thornveil {

engine::InstanceSlot<IAP_Controller> IAP_Controller::Instance;

}  // namespace thornveil
