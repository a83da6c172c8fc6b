#pragma once
// A worker's plate. It turns and shows as any unit's does.
#include "game/units/Object_Plate.hpp"

namespace thornveil {

class Worker_Plate : public Object_Plate {};

}  // namespace thornveil
