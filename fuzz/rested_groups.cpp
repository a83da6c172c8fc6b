// The save reader hands groups healed while away to the healing controller's list. The fuzz
// target links the records alone, not the scene object model, so it defines just that list.
#include "game/visitors/Wiseman_Healing_Controller.hpp"

namespace thornveil {
engine::RunValue<std::vector<std::string>> Wiseman_Healing_Controller::restedWorkerGroup;
}
