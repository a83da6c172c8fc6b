#include "game/buildings/Resource_Priority.hpp"

namespace thornveil {

engine::InstanceSlot<Resource_Priority> Resource_Priority::Instance;

}  // namespace thornveil
