/*
 * Defines the static slot for the controller's shared instance.
 */
#include "game/services/PlatformSignIn_Controller.hpp"

namespace thornveil {

engine::InstanceSlot<PlatformSignIn_Controller> PlatformSignIn_Controller::Instance;

}  // namespace thornveil
