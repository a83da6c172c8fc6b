#include "game/services/FacebookController.hpp"

namespace thornveil {

engine::InstanceSlot<FacebookController> FacebookController::Instance;

}  // namespace thornveil
