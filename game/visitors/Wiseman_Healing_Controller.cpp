#include "game/visitors/Wiseman_Healing_Controller.hpp"

namespace thornveil {

engine::RunValue<std::vector<std::string>> Wiseman_Healing_Controller::restedWorkerGroup;

}  // namespace thornveil
