/*
 * Defines the static slot through which other code reaches the component.
 */
#include "game/presentation/SFX_Controller.hpp"

namespace thornveil {

engine::InstanceSlot<SFX_Controller> SFX_Controller::Instance;

}  // namespace thornveil
