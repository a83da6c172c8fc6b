#pragma once
// A worker's facing. It turns and shows as any unit's does.
#include "game/units/Object_Facing.hpp"

namespace thornveil {

class Worker_Facing : public Object_Facing {};

}  // namespace thornveil
